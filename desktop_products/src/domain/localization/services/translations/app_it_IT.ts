<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>Acknowledgements</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Acknowledgements.qml" line="20" />
            <source>Acknowledgements</source>
            <translation>Riconoscimenti</translation>
        </message>
    </context>
    <context>
        <name>AnnotateMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="161" />
            <source>Point</source>
            <translation>Punto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="163" />
            <source>Line</source>
            <translation>Linea</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="165" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="200" />
            <source>Click on the map to outline the hole</source>
            <translation>Fare clic sulla mappa per tracciare il foro</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="201" />
            <source>Click on the map to add points, drag a point to move it</source>
            <translation>Fare clic sulla mappa per aggiungere punti; trascinare un punto per spostarlo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="202" />
            <source>Drag a point to move it</source>
            <translation>Trascinare un punto per spostarlo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="209" />
            <source>An outline takes at most 1,000 points: accept the shape or move its points</source>
            <translation>Un contorno ha al massimo 1.000 punti: accettare la forma o spostarne i punti</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="217" />
            <source>The border crosses itself: move the points apart to accept the shape</source>
            <translation>Il bordo si incrocia: allontanare i punti per accettare la forma</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="224" />
            <source>Add hole</source>
            <translation>Aggiungi foro</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="232" />
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="239" />
            <source>Done</source>
            <translation>Fatto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="251" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>AnnotationAttachmentsViewer</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="49" />
            <source>%1 (file not found)</source>
            <translation>%1 (file non trovato)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="76" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>AnnotationCopyPanel</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="29" />
            <source>Copy all annotations to</source>
            <translation>Copia tutte le annotazioni in</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="43" />
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="52" />
            <source>Make boundaries</source>
            <translation>Crea confini</translation>
        </message>
    </context>
    <context>
        <name>AnnotationDetails</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="51" />
            <source>Mean and deviation are given for points and areas on elevation and index layers</source>
            <translation>Media e deviazione sono indicate per punti e aree sui livelli di elevazione e di indice</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="52" />
            <source>Mean and deviation are given on elevation and index layers</source>
            <translation>Media e deviazione sono indicate sui livelli di elevazione e di indice</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="49" />
            <source>Computing statistics…</source>
            <translation>Calcolo delle statistiche…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="56" />
            <source>Mean: %1
Deviation: %2
Area of pixels measured: %3</source>
            <translation>Media: %1
Deviazione: %2
Area dei pixel misurati: %3</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="64" />
            <source>View photos</source>
            <translation>Vedi foto</translation>
        </message>
    </context>
    <context>
        <name>AnnotationEditor</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="32" />
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="64" />
            <source>Filled</source>
            <translation>Riempito</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="76" />
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="84" />
            <source>Edit shape</source>
            <translation>Modifica forma</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="94" />
            <source>This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.</source>
            <translation>Questa forma ha più di 1.000 punti: nome, colore e foto si possono cambiare, la forma no.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="111" />
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="118" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="124" />
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>AnnotationListing</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="50" />
            <source>Import annotations</source>
            <translation>Importa annotazioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="51" />
            <source>Geometry files (*.geojson *.json *.kml *.zip)</source>
            <translation>File di geometria (*.geojson *.json *.kml *.zip)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="57" />
            <source>Import geotagged photos</source>
            <translation>Importa foto georeferenziate</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="59" />
            <source>Photos (*.jpg *.jpeg *.JPG *.JPEG)</source>
            <translation>Foto (*.jpg *.jpeg *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="65" />
            <source>Show annotations</source>
            <translation>Mostra annotazioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="74" />
            <source>Show labels</source>
            <translation>Mostra etichette</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="85" />
            <source>Colours</source>
            <translation>Colori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="107" />
            <source>Import…</source>
            <translation>Importa…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="113" />
            <source>Photos…</source>
            <translation>Foto…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="121" />
            <source>Copy…</source>
            <translation>Copia…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="130" />
            <source>Delete all</source>
            <translation>Elimina tutto</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="187" />
            <source>%n photo(s)</source>
            <translation>
                <numerusform>%n foto</numerusform>
                <numerusform>%n foto</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="210" />
            <source>No annotations on this layer yet. Use Annotate to add points, lines and areas.</source>
            <translation>Nessuna annotazione su questo livello. Usare «Annota» per aggiungere punti, linee e aree.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="200" />
            <source>Focus on marker</source>
            <translation>Centra sul marcatore</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="56" />
            <source>Import markers</source>
            <translation>Importa marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="71" />
            <source>Show markers</source>
            <translation>Mostra marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="229" />
            <source>No markers yet</source>
            <translation>Ancora nessun marcatore</translation>
        </message>
    </context>
    <context>
        <name>AnnotationPhotos</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="27" />
            <source>Attach a photo</source>
            <translation>Allega una foto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</source>
            <translation>Immagini (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>All files (*)</source>
            <translation>Tutti i file (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="40" />
            <source>Photos</source>
            <translation>Foto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="43" />
            <source>Attach…</source>
            <translation>Allega…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="48" />
            <source>View</source>
            <translation>Vedi</translation>
        </message>
    </context>
    <context>
        <name>AnnotationTexts</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="11" />
            <source>Point</source>
            <translation>Punto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="12" />
            <source>Line</source>
            <translation>Linea</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="13" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="14" />
            <source>Areas</source>
            <translation>Aree</translation>
        </message>
    </context>
    <context>
        <name>Annotations</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="27" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Zones</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="28" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="57" />
            <source>Legend</source>
            <translation>Legenda</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="29" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Annotations</source>
            <translation>Annotazioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="30" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="58" />
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="56" />
            <source>Edit annotation</source>
            <translation>Modifica annotazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="24" />
            <source>Markers</source>
            <translation>Marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="60" />
            <source>Edit marker</source>
            <translation>Modifica marcatore</translation>
        </message>
    </context>
    <context>
        <name>AttachmentModel</name>
        <message>
            <location filename="../../../core/models/AttachmentModel.cpp" line="37" />
            <source>Attachment %1</source>
            <translation>Allegato %1</translation>
        </message>
    </context>
    <context>
        <name>Boundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Obstacle</source>
            <translation>Ostacolo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Boundary</source>
            <translation>Confine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="85" />
            <source>Import obstacles</source>
            <translation>Importa ostacoli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="75" />
            <source>Import boundaries</source>
            <translation>Importa confini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>Vector files (*.zip *.shp *.kml *.geojson *.json)</source>
            <translation>File vettoriali (*.zip *.shp *.kml *.geojson *.json)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>All files (*)</source>
            <translation>Tutti i file (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="46" />
            <source>Boundaries</source>
            <translation>Confini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="59" />
            <source>Draw boundary</source>
            <translation>Disegna confine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="67" />
            <source>Draw obstacle</source>
            <translation>Disegna ostacolo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="99" />
            <source>Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.</source>
            <translation>Fare clic sulla mappa per aggiungere vertici e trascinare un vertice per spostarlo. Fare clic su una parte o un foro per sceglierlo; gli strumenti sopra aggiungono, rimuovono o accettano.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="106" />
            <source>Click on the map where the boundary starts.</source>
            <translation>Fare clic sulla mappa dove inizia il confine.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="113" />
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="124" />
            <source>Edit shape</source>
            <translation>Modifica forma</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="131" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="136" />
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="178" />
            <source>Reuse as a new boundary</source>
            <translation>Riusa come nuovo confine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="186" />
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="194" />
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="203" />
            <source>No boundaries yet. Draw one on the map or import a file.</source>
            <translation>Ancora nessun confine. Disegnarne uno sulla mappa o importare un file.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="210" />
            <source>Trim layers</source>
            <translation>Ritaglia livelli</translation>
        </message>
    </context>
    <context>
        <name>BoundaryBackend</name>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Obstacle</source>
            <translation>Ostacolo</translation>
        </message>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Boundary</source>
            <translation>Confine</translation>
        </message>
    </context>
    <context>
        <name>CaptureEventCircleRenderBackend</name>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="154" />
            <source>Invalid altitude</source>
            <translation>Altitudine non valida</translation>
        </message>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="157" />
            <source>Invalid location</source>
            <translation>Posizione non valida</translation>
        </message>
    </context>
    <context>
        <name>Comparison</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="38" />
            <source>Compare</source>
            <translation>Confronta</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="48" />
            <source>Side by side</source>
            <translation>Affiancate</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="51" />
            <source>Split</source>
            <translation>Divisa</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="66" />
            <source>Left map</source>
            <translation>Mappa sinistra</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="73" />
            <source>Right map</source>
            <translation>Mappa destra</translation>
        </message>
    </context>
    <context>
        <name>CustomPdfReportMenu</name>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="63" />
            <source>Customize PDF report</source>
            <translation>Personalizza il report PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="69" />
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="81" />
            <source>Address</source>
            <translation>Indirizzo</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="93" />
            <source>Email address</source>
            <translation>Indirizzo e-mail</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="111" />
            <source>Please enter a valid email address.</source>
            <translation>Inserire un indirizzo e-mail valido.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="116" />
            <source>Phone number</source>
            <translation>Numero di telefono</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="152" />
            <source>Add logo</source>
            <translation>Aggiungi logo</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="159" />
            <source>Delete logo</source>
            <translation>Elimina logo</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="167" />
            <source>Select image</source>
            <translation>Scegli immagine</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="168" />
            <source>Images</source>
            <translation>Immagini</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="87" />
            <source>Projects</source>
            <translation>Progetti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="135" />
            <source>Version %1 is available</source>
            <translation>È disponibile la versione %1</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="144" />
            <source>New map</source>
            <translation>Nuova mappa</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="150" />
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="156" />
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="182" />
            <source>Demo datasets</source>
            <translation>Set di dati di esempio</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="236" />
            <source>All projects</source>
            <translation>Tutti i progetti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="267" />
            <source>Without group</source>
            <translation>Senza gruppo</translation>
        </message>
    </context>
    <context>
        <name>DashboardBackend</name>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>All projects</source>
            <translation>Tutti i progetti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Farms</source>
            <translation>Aziende agricole</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Clients</source>
            <translation>Clienti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Organizations</source>
            <translation>Organizzazioni</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop types</source>
            <translation>Tipi di coltura</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop varieties</source>
            <translation>Varietà</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="91" />
            <source>(reversed)</source>
            <translation>(inverso)</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="92" />
            <source>Sort by modification date</source>
            <translation>Ordina per data di modifica</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="93" />
            <source>Sort by name</source>
            <translation>Ordina per nome</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="272" />
            <source>RGB example</source>
            <translation>Esempio RGB</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="273" />
            <source>Example dataset using S.O.D.A with eBee Plus</source>
            <translation>Set di dati di esempio S.O.D.A con eBee Plus</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="275" />
            <source>Multispectral example</source>
            <translation>Esempio multispettrale</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="277" />
            <source>Example dataset using Alderwick with eBee Plus</source>
            <translation>Set di dati di esempio Alderwick con eBee Plus</translation>
        </message>
    </context>
    <context>
        <name>DashboardSidebar</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="36" />
            <source>The file cannot be read.</source>
            <translation>Impossibile leggere il file.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="37" />
            <source>The file is not a valid camera parameters file.</source>
            <translation>Il file non è un file valido di parametri della fotocamera.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="50" />
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="56" />
            <source>Camera parameters file</source>
            <translation>File dei parametri della fotocamera</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="64" />
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="80" />
            <source>Choose</source>
            <translation>Scegli</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="84" />
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="92" />
            <source>Language and region</source>
            <translation>Lingua e area geografica</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="94" />
            <source>Units</source>
            <translation>Unità</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="96" />
            <source>Data storage folder</source>
            <translation>Cartella di archiviazione dei dati</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="98" />
            <source>Customize PDF report</source>
            <translation>Personalizza il report PDF</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="100" />
            <source>Acknowledgements</source>
            <translation>Riconoscimenti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="113" />
            <source>Log out</source>
            <translation>Esci</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="125" />
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="165" />
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="26" />
            <source>Knowledge base</source>
            <translation>Base di conoscenza</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="27" />
            <source>Video tutorials</source>
            <translation>Video tutorial</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="28" />
            <source>Frequently asked questions</source>
            <translation>Domande frequenti</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="29" />
            <source>Community</source>
            <translation>Community</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="30" />
            <source>Webinars</source>
            <translation>Webinar</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="31" />
            <source>Contact support</source>
            <translation>Contatta l’assistenza</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="158" />
            <source>This build offers no help pages.</source>
            <translation>Questa versione non offre pagine di aiuto.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="202" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
    </context>
    <context>
        <name>DataStorageFolder</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="25" />
            <source>Data storage folder</source>
            <translation>Cartella di archiviazione dei dati</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="40" />
            <source>The data storage folder cannot be used. Please choose another folder.</source>
            <translation>Impossibile usare la cartella di archiviazione dei dati. Sceglierne un'altra.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="46" />
            <source>Choose folder</source>
            <translation>Scegli cartella</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="53" />
            <source>Choose the data storage folder</source>
            <translation>Scegli la cartella di archiviazione dei dati</translation>
        </message>
    </context>
    <context>
        <name>ExportAnnotationsOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="28" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile compresso (*.zip)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="29" />
            <source>GeoJSON (*.geojson)</source>
            <translation>GeoJSON (*.geojson)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="30" />
            <source>KML (*.kml)</source>
            <translation>KML (*.kml)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="56" />
            <source>Layer</source>
            <translation>Livello</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="73" />
            <source>%1 of %2 checked</source>
            <translation>%1 di %2 selezionati</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="79" />
            <source>All</source>
            <translation>Tutto</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="86" />
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="119" />
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (compresso)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>GeoJSON</source>
            <translation>GeoJSON</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>KML</source>
            <translation>KML</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="130" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="116" />
            <source>No annotations to export.</source>
            <translation>Nessuna annotazione da esportare.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="141" />
            <source>Export annotations</source>
            <translation>Esporta annotazioni</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="49" />
            <source>Annotations</source>
            <translation>Annotazioni</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="55" />
            <source>Markers</source>
            <translation>Marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="125" />
            <source>No markers to export.</source>
            <translation>Nessun marcatore da esportare.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="150" />
            <source>Export markers</source>
            <translation>Esporta marcatori</translation>
        </message>
    </context>
    <context>
        <name>ExportBoundariesOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="21" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile compresso (*.zip)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="22" />
            <source>GeoJSON (*.geojson)</source>
            <translation>GeoJSON (*.geojson)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="23" />
            <source>KML (*.kml)</source>
            <translation>KML (*.kml)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="49" />
            <source>All</source>
            <translation>Tutto</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="73" />
            <source>None in this project.</source>
            <translation>Nessuno in questo progetto.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="82" />
            <source>Boundaries</source>
            <translation>Confini</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="88" />
            <source>Field boundaries</source>
            <translation>Confini degli appezzamenti</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="93" />
            <source>Obstacles</source>
            <translation>Ostacoli</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="98" />
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (compresso)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>GeoJSON</source>
            <translation>GeoJSON</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>KML</source>
            <translation>KML</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="105" />
            <source>Attributes</source>
            <translation>Attributi</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Name of each polygon</source>
            <translation>Nome di ogni poligono</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Client, farm and field</source>
            <translation>Cliente, azienda e appezzamento</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="117" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="127" />
            <source>Export boundaries</source>
            <translation>Esporta confini</translation>
        </message>
    </context>
    <context>
        <name>ExportCsvOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="45" />
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and marker statistics of the checked layers, as CSV files.</source>
            <translation>Statistiche dei livelli e dei marcatori dei livelli selezionati, come file CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and annotation statistics of the checked layers, as CSV files.</source>
            <translation>Statistiche dei livelli e delle annotazioni dei livelli selezionati, come file CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="57" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="61" />
            <source>All</source>
            <translation>Tutto</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="68" />
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The map has no elevation or index layer.</source>
            <translation>La mappa non ha un livello di elevazione o di indice.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The project has no elevation or index layer.</source>
            <translation>Il progetto non ha un livello di elevazione o di indice.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="112" />
            <source>Decimal separator</source>
            <translation>Separatore decimale</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Point (1.5)</source>
            <translation>Punto (1.5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Comma (1,5)</source>
            <translation>Virgola (1,5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="131" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="143" />
            <source>Export statistics into</source>
            <translation>Esporta statistiche in</translation>
        </message>
        <message>
            <source>Tick the layers whose statistics to export.</source>
            <translation>Seleziona i livelli di cui esportare le statistiche.</translation>
        </message>
    </context>
    <context>
        <name>ExportCustomizedPdfToggle</name>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="46" />
            <source>Standard PDF</source>
            <translation>PDF standard</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="56" />
            <source>Custom PDF</source>
            <translation>PDF personalizzato</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="68" />
            <source>To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.</source>
            <translation>Per creare un report personalizzato, inserisci i tuoi dati di contatto nella pagina iniziale, in Impostazioni › Personalizza il report PDF.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersBackend</name>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="170" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="369" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Un'altra esportazione è ancora in corso. Attendere che termini o annullarla.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="217" />
            <source>No image layer is checked for export.</source>
            <translation>Nessun livello immagine selezionato per l'esportazione.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="226" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Il nome del livello «%1» non può essere usato come nome di file.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="230" />
            <source>The file of the layer "%1" is missing.</source>
            <translation>Manca il file del livello «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="243" />
            <source>The layer "%1" is not loaded.</source>
            <translation>Il livello «%1» non è caricato.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="276" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="290" />
            <source>The export folder may not lie in the storage's Data folder.</source>
            <translation>La cartella di esportazione non può trovarsi nella cartella Data dell'archivio.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="311" />
            <source>The file %1 would replace a layer's own data.</source>
            <translation>Il file %1 sostituirebbe i dati propri di un livello.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="387" />
            <source>The file %1 cannot be replaced: it is read-only or not a file.</source>
            <translation>Impossibile sostituire il file %1: è di sola lettura o non è un file.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="395" />
            <source>Cannot write %1: %2</source>
            <translation>Impossibile scrivere %1: %2</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="404" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="455" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="477" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="497" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="511" />
            <source>Could not write %1.</source>
            <translation>Impossibile scrivere %1.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersOptions</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="51" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="57" />
            <source>Select layers</source>
            <translation>Scegli livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Visual</source>
            <translation>Visivo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Orthomosaic</source>
            <translation>Ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no visual layer yet</source>
            <translation>Non c'è ancora un livello visivo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no orthomosaic yet</source>
            <translation>Non c'è ancora un ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Elevation</source>
            <translation>Elevazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Surface Model</source>
            <translation>Modello di superficie</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no elevation layer yet</source>
            <translation>Non c'è ancora un livello di elevazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no surface model yet</source>
            <translation>Non c'è ancora un modello di superficie</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="76" />
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="100" />
            <source>Export settings</source>
            <translation>Impostazioni di esportazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="105" />
            <source>Overviews (image pyramids)</source>
            <translation>Panoramiche (piramidi di immagini)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>No overviews</source>
            <translation>Nessuna panoramica</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>Embedded overviews</source>
            <translation>Panoramiche incorporate</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="114" />
            <source>Image scale</source>
            <translation>Scala dell'immagine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="132" />
            <source>Total export size (approx.):</source>
            <translation>Dimensione totale dell'esportazione (circa):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="137" />
            <source>Calculating…</source>
            <translation>Calcolo…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="145" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="156" />
            <source>Export layers to</source>
            <translation>Esporta livelli in</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersSelection</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportLayersSelection.qml" line="39" />
            <source>Include elevation</source>
            <translation>Includi elevazione</translation>
        </message>
    </context>
    <context>
        <name>ExportMenu</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>There are no annotations yet</source>
            <translation>Non ci sono ancora annotazioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="63" />
            <source>There are no boundaries yet</source>
            <translation>Non ci sono ancora confini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="50" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="57" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="58" />
            <source>Annotations</source>
            <translation>Annotazioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Boundaries</source>
            <translation>Confini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>Zones</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="64" />
            <source>CSV statistics</source>
            <translation>Statistiche CSV</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="65" />
            <source>Snapshot</source>
            <translation>Istantanea</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="66" />
            <source>PDF report</source>
            <translation>Report PDF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="67" />
            <source>Share to Brenmark</source>
            <translation>Condividi su Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Markers</source>
            <translation>Marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>There are no markers yet</source>
            <translation>Non ci sono ancora marcatori</translation>
        </message>
    </context>
    <context>
        <name>ExportPdfOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="163" />
            <source>There are no markers yet</source>
            <translation>Non ci sono ancora marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="89" />
            <source>PDF report</source>
            <translation>Report PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="93" />
            <source>Select options</source>
            <translation>Scegli opzioni</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="110" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="130" />
            <source>Annotations of these colours</source>
            <translation>Annotazioni di questi colori</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="157" />
            <source>Include markers</source>
            <translation>Includi marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="164" />
            <source>Include basemap</source>
            <translation>Includi mappa di base</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="169" />
            <source>Paper size</source>
            <translation>Formato carta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="182" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="193" />
            <source>Save PDF report</source>
            <translation>Salva report PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="195" />
            <source>PDF document (*.pdf)</source>
            <translation>Documento PDF (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>ExportSnapshotOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="51" />
            <source>Snapshot</source>
            <translation>Istantanea</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="56" />
            <source>Extent</source>
            <translation>Estensione</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="61" />
            <source>Current view</source>
            <translation>Vista attuale</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="68" />
            <source>Full map</source>
            <translation>Mappa intera</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="75" />
            <source>Quality</source>
            <translation>Qualità</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="85" />
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show markers</source>
            <translation>Mostra marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show annotations</source>
            <translation>Mostra annotazioni</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="103" />
            <source>Show labels</source>
            <translation>Mostra etichette</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="111" />
            <source>Include basemap</source>
            <translation>Includi mappa di base</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="119" />
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="121" />
            <source>Dimensions</source>
            <translation>Dimensioni</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="123" />
            <source>File size</source>
            <translation>Dimensione del file</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="130" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="141" />
            <source>Save snapshot</source>
            <translation>Salva istantanea</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="143" />
            <source>PNG image (*.png)</source>
            <translation>Immagine PNG (*.png)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="144" />
            <source>JPEG image (*.jpeg *.jpg)</source>
            <translation>Immagine JPEG (*.jpeg *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>ExportZonationOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="21" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (compresso)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="22" />
            <source>Shapefile (files)</source>
            <translation>Shapefile (file)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="23" />
            <source>GeoJSON</source>
            <translation>GeoJSON</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="24" />
            <source>KML</source>
            <translation>KML</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="46" />
            <source>Zones</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="73" />
            <source>The project has no zone layers yet.</source>
            <translation>Il progetto non ha ancora livelli di zone.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="76" />
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="88" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="98" />
            <source>Export zones into a folder</source>
            <translation>Esporta le zone in una cartella</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <location filename="../../../core/services/overlay/qml/Workspace/Dialogs/FileDialog.qml" line="9" />
            <source>Choose a folder</source>
            <translation>Scegli una cartella</translation>
        </message>
    </context>
    <context>
        <name>GettingStarted</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="36" />
            <source>Getting started</source>
            <translation>Per iniziare</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="46" />
            <source>Create a map from your drone images: start with a new map and add the images of a flight.</source>
            <translation>Create una mappa dalle immagini del drone: iniziate una nuova mappa e aggiungete le immagini di un volo.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="47" />
            <source>Create a project from your drone images: start with a new project and add the images of a flight.</source>
            <translation>Create un progetto dalle immagini del drone: iniziate un nuovo progetto e aggiungete le immagini di un volo.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New map</source>
            <translation>Nuova mappa</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New project</source>
            <translation>Nuovo progetto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="65" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>GlobalProgressBar</name>
        <message>
            <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>ImportDetailsSidebar</name>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="37" />
            <source>JPEG images</source>
            <translation>Immagini JPEG</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="38" />
            <source>Allowed images</source>
            <translation>Immagini consentite</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="135" />
            <source>Import details</source>
            <translation>Dettagli dell'importazione</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="164" />
            <source>We are sorry.</source>
            <translation>Siamo spiacenti.</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="180" />
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="186" />
            <source>Image source</source>
            <translation>Origine dell'immagine</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="199" />
            <source>Image file information</source>
            <translation>Informazioni sul file immagine</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="205" />
            <source>Acquisition</source>
            <translation>Acquisizione</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="212" />
            <source>Reflectance targets</source>
            <translation>Target di riflettanza</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="226" />
            <source>Add more images</source>
            <translation>Aggiungi altre immagini</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="234" />
            <source>Import images</source>
            <translation>Importa immagini</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="235" />
            <source>Import folder</source>
            <translation>Importa cartella</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="276" />
            <source>Start processing</source>
            <translation>Avvia elaborazione</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="254" />
            <source>Discard images</source>
            <translation>Scarta immagini</translation>
        </message>
    </context>
    <context>
        <name>ImportGeoTiffBackend</name>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="220" />
            <source>Importing GeoTIFF…</source>
            <translation>Importazione del GeoTIFF…</translation>
        </message>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="345" />
            <source>Creating overviews…</source>
            <translation>Creazione delle panoramiche…</translation>
        </message>
    </context>
    <context>
        <name>ImportImages</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="53" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="107" />
            <source>Import folder</source>
            <translation>Importa cartella</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="54" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="131" />
            <source>Import orthomosaic</source>
            <translation>Importa ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="55" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="106" />
            <source>Import images</source>
            <translation>Importa immagini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="91" />
            <source>Import files</source>
            <translation>Importa file</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="99" />
            <source>Import drone flight images to create a map</source>
            <translation>Importare le immagini di un volo con drone per creare una mappa</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="124" />
            <source>Open previously created orthomosaic</source>
            <translation>Apri un ortomosaico creato in precedenza</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorBackend</name>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="41" />
            <source>Invalid character</source>
            <translation>Carattere non valido</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="43" />
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="68" />
            <source>Invalid formula</source>
            <translation>Formula non valida</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="50" />
            <source>Syntax error</source>
            <translation>Errore di sintassi</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="52" />
            <source>Missing brackets</source>
            <translation>Parentesi mancanti</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="55" />
            <source>Incorrect brackets</source>
            <translation>Parentesi errate</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="57" />
            <source>Incorrect argument count</source>
            <translation>Numero di argomenti errato</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="59" />
            <source>Unexpected symbol</source>
            <translation>Simbolo inatteso</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="61" />
            <source>Variable not available</source>
            <translation>Variabile non disponibile</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="63" />
            <source>Formula too long</source>
            <translation>Formula troppo lunga</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="65" />
            <source>Too many nested brackets</source>
            <translation>Troppe parentesi annidate</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="209" />
            <source>Saving Custom Index…</source>
            <translation>Salvataggio dell'indice personalizzato…</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="109" />
            <source>Custom index</source>
            <translation>Indice personalizzato</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="114" />
            <source>Source layer</source>
            <translation>Livello di origine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="130" />
            <source>Bands: %1</source>
            <translation>Bande: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="133" />
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="138" />
            <source>Index name</source>
            <translation>Nome dell'indice</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="143" />
            <source>Formula</source>
            <translation>Formula</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="183" />
            <source>%1 at character %2</source>
            <translation>%1 al carattere %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="211" />
            <source>A stored index already has this name with another formula.</source>
            <translation>Un indice salvato ha già questo nome con un'altra formula.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="215" />
            <source>Stored formulas</source>
            <translation>Formule salvate</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="241" />
            <source>Delete this formula</source>
            <translation>Elimina questa formula</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="251" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="258" />
            <source>Generate</source>
            <translation>Genera</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="267" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview: %1</source>
            <translation>Anteprima: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexGenerator</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="32" />
            <source>near-infrared and blue</source>
            <translation>vicino infrarosso e blu</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="33" />
            <source>near-infrared and green</source>
            <translation>vicino infrarosso e verde</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="34" />
            <source>near-infrared, red edge and red</source>
            <translation>vicino infrarosso, red edge e rosso</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="38" />
            <source>near-infrared, red and green</source>
            <translation>vicino infrarosso, rosso e verde</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="36" />
            <source>near-infrared and red edge</source>
            <translation>vicino infrarosso e red edge</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="37" />
            <source>near-infrared and red</source>
            <translation>vicino infrarosso e rosso</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="39" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="41" />
            <source>red, green and blue</source>
            <translation>rosso, verde e blu</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="40" />
            <source>thermal infrared</source>
            <translation>infrarosso termico</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="70" />
            <source>Indices</source>
            <translation>Indici</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="75" />
            <source>Source layer</source>
            <translation>Livello di origine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="91" />
            <source>No layer of this project has two bands or more. Indices are made from an orthomosaic's colour or multispectral bands.</source>
            <translation>Nessun livello di questo progetto ha due o più bande. Gli indici si ricavano dalle bande a colori o multispettrali di un ortomosaico.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="96" />
            <source>Indices to make</source>
            <translation>Indici da creare</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="129" />
            <source>Not offered, the layer lacks the bands they need: %1.</source>
            <translation>Non offerti, al livello mancano le bande necessarie: %1.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="148" />
            <source>Generate %1 indices</source>
            <translation>Genera %1 indici</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="149" />
            <source>Generate</source>
            <translation>Genera</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="159" />
            <source>Custom formula…</source>
            <translation>Formula personalizzata…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="48" />
            <source>Thermal</source>
            <translation>Termico</translation>
        </message>
    </context>
    <context>
        <name>IndexGeneratorBackend</name>
        <message>
            <location filename="../../../core/services/indexgenerator/IndexGeneratorBackend.cpp" line="127" />
            <source>Generating Indices…</source>
            <translation>Generazione degli indici…</translation>
        </message>
    </context>
    <context>
        <name>IndexService</name>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="246" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere.</source>
            <translation>La formula non dà alcun valore su nessun pixel del livello, ad esempio se divide per zero ovunque.</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="294" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere. No layer was made.</source>
            <translation>La formula non dà alcun valore su nessun pixel del livello, ad esempio se divide per zero ovunque. Non è stato creato alcun livello.</translation>
        </message>
    </context>
    <context>
        <name>LanguageAndRegion</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="22" />
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="34" />
            <source>Country</source>
            <translation>Paese</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="47" />
            <source>The language changes when you leave this page.</source>
            <translation>La lingua cambia quando si esce da questa pagina.</translation>
        </message>
    </context>
    <context>
        <name>LayerStatistics</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="42" />
            <source>Computing…</source>
            <translation>Calcolo…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Whole layer</source>
            <translation>Intero livello</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Covered ground</source>
            <translation>Suolo coperto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="59" />
            <source>Shown in color</source>
            <translation>Mostrato a colori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="78" />
            <source>Mean</source>
            <translation>Media</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="84" />
            <source>Standard deviation</source>
            <translation>Deviazione standard</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="90" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
    </context>
    <context>
        <name>LayerVisualSettings</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="56" />
            <source>Type a number for both ends of the range.</source>
            <translation>Inserire un numero per entrambi gli estremi dell'intervallo.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="58" />
            <source>The minimum must be below the maximum.</source>
            <translation>Il minimo deve essere inferiore al massimo.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="60" />
            <source>The range must lie between %1 and %2.</source>
            <translation>L'intervallo deve essere compreso tra %1 e %2.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="91" />
            <source>Color map</source>
            <translation>Mappa di colori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="120" />
            <source>Range (%1)</source>
            <translation>Intervallo (%1)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="121" />
            <source>Range</source>
            <translation>Intervallo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="157" />
            <source>Hide values outside the range</source>
            <translation>Nascondi i valori fuori intervallo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="167" />
            <source>Equalize the histogram</source>
            <translation>Equalizza l'istogramma</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="177" />
            <source>Reset</source>
            <translation>Ripristina</translation>
        </message>
    </context>
    <context>
        <name>Localization</name>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="35" />
            <source>Language and units</source>
            <translation>Lingua e unità</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="43" />
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="58" />
            <source>Country</source>
            <translation>Paese</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="73" />
            <source>Units</source>
            <translation>Unità</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Metric</source>
            <translation>Metrico</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Imperial</source>
            <translation>Imperiale</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="94" />
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="101" />
            <source>Log out</source>
            <translation>Esci</translation>
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <location filename="../../../login/qml/Login.qml" line="59" />
            <source>Sign in to your account</source>
            <translation>Accedi al tuo account</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="67" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="77" />
            <source>name@example.com</source>
            <translation>nome@esempio.it</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="87" />
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="108" />
            <source>Log in</source>
            <translation>Accedi</translation>
        </message>
    </context>
    <context>
        <name>MapBoundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="205" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="217" />
            <source>Add part</source>
            <translation>Aggiungi parte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="225" />
            <source>Add hole</source>
            <translation>Aggiungi foro</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove hole</source>
            <translation>Rimuovi foro</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove part</source>
            <translation>Rimuovi parte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="240" />
            <source>Done</source>
            <translation>Fatto</translation>
        </message>
    </context>
    <context>
        <name>MapService</name>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="146" />
            <source>Please enter a valid basemap URL</source>
            <translation>Inserire un URL valido per la mappa di base</translation>
        </message>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="148" />
            <source>'%1' not supported</source>
            <translation>«%1» non supportato</translation>
        </message>
    </context>
    <context>
        <name>MeasurementMapOverlay</name>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="89" />
            <source>Distance</source>
            <translation>Distanza</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="91" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="120" />
            <source>Click on the map to outline an area</source>
            <translation>Fare clic sulla mappa per tracciare un'area</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="121" />
            <source>Click on the map to measure a distance</source>
            <translation>Fare clic sulla mappa per misurare una distanza</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="125" />
            <source>Area: %1</source>
            <translation>Area: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="126" />
            <source>Distance: %1</source>
            <translation>Distanza: %1</translation>
        </message>
    </context>
    <context>
        <name>MeasurementSystemHelper</name>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="71" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="100" />
            <source>ft</source>
            <translation>ft</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="71" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="104" />
            <source>m</source>
            <translation>m</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="73" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="80" />
            <source>ac</source>
            <translation>ac</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="73" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="82" />
            <source>ha</source>
            <translation>ha</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="75" />
            <source>in/px</source>
            <translation>in/px</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="75" />
            <source>cm/px</source>
            <translation>cm/px</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="84" />
            <source>ft²</source>
            <translation>ft²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="86" />
            <source>km²</source>
            <translation>km²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="88" />
            <source>m²</source>
            <translation>m²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="96" />
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="98" />
            <source>in</source>
            <translation>in</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="102" />
            <source>km</source>
            <translation>km</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="106" />
            <source>mi</source>
            <translation>mi</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="279" />
            <source>%1 x %2 pixels</source>
            <translation>%1 × %2 pixel</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="356" />
            <source>Length</source>
            <translation>Lunghezza</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="360" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="372" />
            <source>Location</source>
            <translation>Posizione</translation>
        </message>
    </context>
    <context>
        <name>NotificationService</name>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="35" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="39" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="42" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="257" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="268" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="272" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="276" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="280" />
            <source>Deletion failed</source>
            <translation>Eliminazione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36" />
            <source>Cannot remove map '%1'.</source>
            <translation>Impossibile rimuovere la mappa «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37" />
            <source>Cannot remove project '%1'.</source>
            <translation>Impossibile rimuovere il progetto «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40" />
            <source>Cannot remove: '%1'.</source>
            <translation>Impossibile rimuovere: «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43" />
            <source>Cannot remove the following map files: %1</source>
            <translation>Impossibile rimuovere i seguenti file della mappa: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44" />
            <source>Cannot remove the following project files: %1</source>
            <translation>Impossibile rimuovere i seguenti file del progetto: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="47" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="50" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="63" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="112" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="116" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="144" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="147" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="314" />
            <source>Error loading file</source>
            <translation>Errore nel caricamento del file</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51" />
            <source>Cannot load the GeoTIFF file '%1'.</source>
            <translation>Impossibile caricare il file GeoTIFF «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52" />
            <source>The map will now be discarded.</source>
            <translation>La mappa verrà eliminata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264" />
            <source>Do you want to save the log files (needed for further analysis by support)?</source>
            <translation>Salvare i file di log (necessari all'assistenza per l'analisi)?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="57" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="130" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="198" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="229" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="233" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="339" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="343" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="346" />
            <source>Failed to save</source>
            <translation>Salvataggio non riuscito</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58" />
            <source>Could not save boundary '%1'.</source>
            <translation>Impossibile salvare il confine «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60" />
            <source>Boundary error</source>
            <translation>Errore del confine</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61" />
            <source>Failed to add a new boundary</source>
            <translation>Impossibile aggiungere un nuovo confine</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64" />
            <source>Cannot load the file '%1'.</source>
            <translation>Impossibile caricare il file «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70" />
            <source>Failed to stitch images</source>
            <translation>Impossibile unire le immagini</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67" />
            <source>An error occurred while stitching the images.</source>
            <translation>Si è verificato un errore durante l'unione delle immagini.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71" />
            <source>An error occurred while stitching the images. The map will now be discarded.</source>
            <translation>Si è verificato un errore durante l'unione delle immagini. La mappa verrà eliminata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="754" />
            <source>Failed to export</source>
            <translation>Esportazione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="376" />
            <source>An error occurred while exporting.</source>
            <translation>Si è verificato un errore durante l'esportazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80" />
            <source>Failed to trim layers</source>
            <translation>Impossibile ritagliare i livelli</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81" />
            <source>One or more layers could not be trimmed.</source>
            <translation>Impossibile ritagliare uno o più livelli.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83" />
            <source>Index generation failed</source>
            <translation>Generazione dell'indice non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84" />
            <source>One or more indices could not be generated.</source>
            <translation>Impossibile generare uno o più indici.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87" />
            <source>To access this map please download and install the latest version of %1.</source>
            <translation>Per aprire questa mappa, scaricare e installare l'ultima versione di %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90" />
            <source>To access this project please download and install the latest version of %1.</source>
            <translation>Per aprire questo progetto, scaricare e installare l'ultima versione di %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94" />
            <source>Failed to create folders</source>
            <translation>Impossibile creare le cartelle</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95" />
            <source>Could not create required application folders.</source>
            <translation>Impossibile creare le cartelle necessarie all'applicazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97" />
            <source>Interacting with maps will not be possible.</source>
            <translation>Non sarà possibile lavorare con le mappe.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98" />
            <source>Interacting with projects will not be possible.</source>
            <translation>Non sarà possibile lavorare con i progetti.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100" />
            <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
            <translation>Verificare di avere i permessi di scrittura sulla cartella di archiviazione o cambiarla nelle impostazioni</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104" />
            <source>Confirm to cancel download</source>
            <translation>Conferma l'annullamento del download</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105" />
            <source>Stop downloading and leave the satellite data tool?</source>
            <translation>Interrompere il download e uscire dallo strumento dei dati satellitari?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108" />
            <source>Failed to compute zonation</source>
            <translation>Impossibile calcolare la zonizzazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109" />
            <source>Zonation for layer '%1' could not be computed.</source>
            <translation>Impossibile calcolare la zonizzazione del livello «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113" />
            <source>The markers have an invalid format.</source>
            <translation>I marcatori hanno un formato non valido.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114" />
            <source>The annotations have an invalid format.</source>
            <translation>Le annotazioni hanno un formato non valido.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117" />
            <source>File '%1' does not contain any supported geometry.</source>
            <translation>Il file «%1» non contiene alcuna geometria supportata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120" />
            <source>Map database in folder '%1' could not be opened.</source>
            <translation>Impossibile aprire il database delle mappe nella cartella «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122" />
            <source>Project database in folder '%1' could not be opened.</source>
            <translation>Impossibile aprire il database dei progetti nella cartella «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125" />
            <source>Satellite download limit reached</source>
            <translation>Raggiunto il limite di download satellitari</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126" />
            <source>You have reached your monthly satellite data download limit. Please contact support.</source>
            <translation>È stato raggiunto il limite mensile di download di dati satellitari. Contattare l'assistenza.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131" />
            <source>Could not save obstacle '%1'.</source>
            <translation>Impossibile salvare l'ostacolo «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133" />
            <source>Obstacle error</source>
            <translation>Errore dell'ostacolo</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134" />
            <source>Failed to add a new obstacle</source>
            <translation>Impossibile aggiungere un nuovo ostacolo</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136" />
            <source>Map database in folder '%1' could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
            <translation>Impossibile chiudere il database delle mappe nella cartella «%1»; le mappe potrebbero non aprirsi correttamente. Chiudere e riaprire l'applicazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139" />
            <source>Project database in folder '%1' could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
            <translation>Impossibile chiudere il database dei progetti nella cartella «%1»; i progetti potrebbero non aprirsi correttamente. Chiudere e riaprire l'applicazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145" />
            <source>The boundaries have an invalid format.</source>
            <translation>I confini hanno un formato non valido.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148" />
            <source>The obstacles have an invalid format.</source>
            <translation>Gli ostacoli hanno un formato non valido.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150" />
            <source>Failed to find folder</source>
            <translation>Cartella non trovata</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151" />
            <source>Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified in the settings menu is accessible.</source>
            <translation>Cartella di archiviazione non trovata. Verificare che la «Cartella di archiviazione dei dati» indicata nelle impostazioni sia accessibile.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155" />
            <source>Root folder selected</source>
            <translation>Cartella radice selezionata</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156" />
            <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was '%1').</source>
            <translation>La cartella radice di un'unità non può essere usata come cartella di archiviazione (cartella scelta: «%1»).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="761" />
            <source>Import failed</source>
            <translation>Importazione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161" />
            <source>Map '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Impossibile importare la mappa «%1» per spazio insufficiente sul dispositivo.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164" />
            <source>Project '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Impossibile importare il progetto «%1» per spazio insufficiente sul dispositivo.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169" />
            <source>Map '%1' already exists and will not be imported, please use the existing map.</source>
            <translation>La mappa «%1» esiste già e non verrà importata; usare la mappa esistente.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172" />
            <source>Project '%1' already exists and will not be imported, please use the existing project.</source>
            <translation>Il progetto «%1» esiste già e non verrà importato; usare il progetto esistente.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308" />
            <source>Migration failed</source>
            <translation>Migrazione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177" />
            <source>Project '%1' already exists and will not be migrated, please use the existing project.</source>
            <translation>Il progetto «%1» esiste già e non verrà migrato; usare il progetto esistente.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182" />
            <source>Map '%1' had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
            <translation>Si sono verificati errori durante l'importazione del contenuto della mappa «%1». Verificare che non sia già stata importata con un altro nome.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185" />
            <source>Project '%1' had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
            <translation>Si sono verificati errori durante l'importazione del contenuto del progetto «%1». Verificare che non sia già stato importato con un altro nome.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191" />
            <source>An error occurred while exporting the map.</source>
            <translation>Si è verificato un errore durante l'esportazione della mappa.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192" />
            <source>An error occurred while exporting the project.</source>
            <translation>Si è verificato un errore durante l'esportazione del progetto.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195" />
            <source>Failed to rename map '%1' to '%2'.</source>
            <translation>Impossibile rinominare la mappa «%1» in «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196" />
            <source>Failed to rename project '%1' to '%2'.</source>
            <translation>Impossibile rinominare il progetto «%1» in «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199" />
            <source>Failed to save map description: %1</source>
            <translation>Impossibile salvare la descrizione della mappa: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200" />
            <source>Failed to save project description: %1</source>
            <translation>Impossibile salvare la descrizione del progetto: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202" />
            <source>Failed to add attachment</source>
            <translation>Impossibile aggiungere l'allegato</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203" />
            <source>Annotation attachment '%1' could not be added.</source>
            <translation>Impossibile aggiungere l'allegato «%1» all'annotazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206" />
            <source>Holes are not supported in Brenmark</source>
            <translation>Brenmark non supporta i fori</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207" />
            <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
            <translation>Le annotazioni scelte contengono almeno un foro. Brenmark non supporta ancora i fori, che verranno rimossi durante il caricamento.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212" />
            <source>Cannot load old data</source>
            <translation>Impossibile caricare i dati vecchi</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213" />
            <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
            <translation>Questa versione di %1 non può caricare dati creati con versioni precedenti alla %2. Per accedere ai vecchi dati, disinstallare questa versione di %1 e installare la versione %3. Contattare l'assistenza se serve il programma di installazione di quella versione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219" />
            <source>Copy and create single polygons</source>
            <translation>Copia e crea poligoni singoli</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220" />
            <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
            <translation>Allegati e descrizione non vengono copiati quando si creano poligoni singoli. Il poligono originale non cambia.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224" />
            <source>Exceeded recommended image size</source>
            <translation>Superata la dimensione consigliata dell'immagine</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225" />
            <source>A square image with file size not larger than 1MB is recommended.</source>
            <translation>Si consiglia un'immagine quadrata di al massimo 1 MB.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230" />
            <source>Failed to save custom PDF logo file, please try again.</source>
            <translation>Impossibile salvare il logo del PDF personalizzato, riprovare.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234" />
            <source>Failed to save custom PDF data, please try again.</source>
            <translation>Impossibile salvare i dati del PDF personalizzato, riprovare.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237" />
            <source>Please try again in a moment</source>
            <translation>Riprovare tra un momento</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238" />
            <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
            <translation>Spiacenti, i server satellitari sono sovraccarichi. Attendere almeno 2 minuti e riprovare.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242" />
            <source>Log file error</source>
            <translation>Errore dei file di log</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243" />
            <source>Failed to gather %n log file(s).</source>
            <translation>
                <numerusform>Impossibile raccogliere %n file di log.</numerusform>
                <numerusform>Impossibile raccogliere %n file di log.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="450" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="695" />
            <source>Confirm to discard changes</source>
            <translation>Conferma lo scarto delle modifiche</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246" />
            <source>Are you sure you want to discard the changes for this obstacle?</source>
            <translation>Scartare davvero le modifiche a questo ostacolo?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250" />
            <source>Unable to detect sufficient disk space</source>
            <translation>Impossibile verificare lo spazio su disco</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251" />
            <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
            <translation>Attenzione: la cartella scelta potrebbe non avere spazio sufficiente e il salvataggio potrebbe non riuscire. Verificare lo spazio libero e i permessi di scrittura, oppure scegliere un'altra cartella.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258" />
            <source>%n project(s) failed to remove farm '%1'.</source>
            <translation>
                <numerusform>%n progetto non ha potuto rimuovere l'azienda agricola «%1».</numerusform>
                <numerusform>%n progetti non hanno potuto rimuovere l'azienda agricola «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261" />
            <source>An error occurred while creating the map '%1', it will now be discarded.</source>
            <translation>Si è verificato un errore durante la creazione della mappa «%1», che verrà eliminata.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269" />
            <source>%n project(s) failed to remove client '%1'.</source>
            <translation>
                <numerusform>%n progetto non ha potuto rimuovere il cliente «%1».</numerusform>
                <numerusform>%n progetti non hanno potuto rimuovere il cliente «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273" />
            <source>%n project(s) failed to remove organization '%1'.</source>
            <translation>
                <numerusform>%n progetto non ha potuto rimuovere l'organizzazione «%1».</numerusform>
                <numerusform>%n progetti non hanno potuto rimuovere l'organizzazione «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277" />
            <source>%n project(s) failed to remove crop type '%1'.</source>
            <translation>
                <numerusform>%n progetto non ha potuto rimuovere il tipo di coltura «%1».</numerusform>
                <numerusform>%n progetti non hanno potuto rimuovere il tipo di coltura «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281" />
            <source>%n project(s) failed to remove crop variety '%1'.</source>
            <translation>
                <numerusform>%n progetto non ha potuto rimuovere la varietà «%1».</numerusform>
                <numerusform>%n progetti non hanno potuto rimuovere la varietà «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296" />
            <source>Failed to set project group</source>
            <translation>Impossibile impostare il gruppo del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285" />
            <source>Failed to set the farm to '%1'.</source>
            <translation>Impossibile impostare l'azienda agricola «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288" />
            <source>Failed to set the client to '%1'.</source>
            <translation>Impossibile impostare il cliente «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291" />
            <source>Failed to set the organization to '%1'.</source>
            <translation>Impossibile impostare l'organizzazione «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294" />
            <source>Failed to set the crop type to '%1'.</source>
            <translation>Impossibile impostare il tipo di coltura «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297" />
            <source>Failed to set the crop variety to '%1'.</source>
            <translation>Impossibile impostare la varietà «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299" />
            <source>Satellite data import failed</source>
            <translation>Importazione dei dati satellitari non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300" />
            <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
            <translation>L'importazione dei dati satellitari non è riuscita per problemi del fornitore dei dati.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304" />
            <source>Layer creation failed</source>
            <translation>Creazione del livello non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305" />
            <source>The creation of layers from the days you selected failed.</source>
            <translation>La creazione dei livelli dai giorni scelti non è riuscita.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309" />
            <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
            <translation>I progetti sono stati migrati, ma uno o più gruppi di progetti no. Controllare i gruppi: potrebbe essere necessario reimpostarli manualmente</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315" />
            <source>Failed to import images with GPS information as markers.</source>
            <translation>Impossibile importare le immagini con dati GPS come marcatori.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317" />
            <source>Failed to import images with GPS information as annotations.</source>
            <translation>Impossibile importare le immagini con dati GPS come annotazioni.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="439" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="563" />
            <source>Warning loading file</source>
            <translation>Avviso durante il caricamento del file</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321" />
            <source>Failed to import one or more images with GPS information as markers.</source>
            <translation>Impossibile importare una o più immagini con dati GPS come marcatori.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324" />
            <source>Failed to import one or more images with GPS information as annotations.</source>
            <translation>Impossibile importare una o più immagini con dati GPS come annotazioni.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="328" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="469" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="478" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="489" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="496" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="502" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="509" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="522" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="529" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="536" />
            <source>Low storage space detected</source>
            <translation>Spazio di archiviazione insufficiente</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329" />
            <source>Low storage space detected for creating the temporary files.</source>
            <translation>Spazio insufficiente per i file temporanei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="331" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="498" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="505" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="512" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="525" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="532" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="539" />
            <source>It seems that there is only %1 of available space left.</source>
            <translation>Sembra che siano rimasti solo %1 di spazio libero.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="333" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="476" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="485" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="494" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="500" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="507" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="514" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="527" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="534" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="541" />
            <source>Continue anyway?</source>
            <translation>Continuare comunque?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335" />
            <source>Failed to generate preview</source>
            <translation>Impossibile creare l'anteprima</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336" />
            <source>An error occurred while generating the index preview.</source>
            <translation>Si è verificato un errore durante la creazione dell'anteprima dell'indice.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340" />
            <source>An error occurred while saving the custom index.</source>
            <translation>Si è verificato un errore durante il salvataggio dell'indice personalizzato.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344" />
            <source>Could not save layer '%1'.</source>
            <translation>Impossibile salvare il livello «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347" />
            <source>Could not save map '%1'.</source>
            <translation>Impossibile salvare la mappa «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348" />
            <source>Could not save project '%1'.</source>
            <translation>Impossibile salvare il progetto «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350" />
            <source>Invalid area</source>
            <translation>Area non valida</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351" />
            <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
            <translation>L'area non è valida. Modificarla in modo che nessuna linea ne incroci un'altra.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355" />
            <source>Application already running</source>
            <translation>Applicazione già in esecuzione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356" />
            <source>'%1' is already open, please close the current session to open a new session.</source>
            <translation>«%1» è già aperto; chiudere la sessione corrente per aprirne una nuova.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360" />
            <source>Upload failed</source>
            <translation>Caricamento non riuscito</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361" />
            <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
            <translation>Si è verificato un errore durante il caricamento su Brenmark. Riprovare. Se il problema persiste, contattare l'assistenza.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365" />
            <source>Project quota allowance exceeded</source>
            <translation>Quota di progetti superata</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366" />
            <source>The maximum number of projects uploaded to Brenmark has been reached. Please contact support.</source>
            <translation>È stato raggiunto il numero massimo di progetti caricati su Brenmark. Contattare l'assistenza.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370" />
            <source>Cancelation not possible</source>
            <translation>Annullamento non possibile</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371" />
            <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
            <translation>I livelli caricati sono già in elaborazione su Brenmark. Gestire il progetto direttamente su Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375" />
            <source>Failed to export all items</source>
            <translation>Non è stato possibile esportare tutti gli elementi</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="377" />
            <source>One or more items might be missing.</source>
            <translation>Uno o più elementi potrebbero mancare.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380" />
            <source>File '%1' contains geometry which is not supported and will not be displayed.</source>
            <translation>Il file «%1» contiene una geometria non supportata che non verrà mostrata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="384" />
            <source>Cannot load map because it is not a %1 map.</source>
            <translation>Impossibile caricare la mappa perché non è una mappa di %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="385" />
            <source>Cannot load project because it is not a %1 project.</source>
            <translation>Impossibile caricare il progetto perché non è un progetto di %1.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388" />
            <source>%n layer(s) or boundary(s) could not be loaded.</source>
            <translation>
                <numerusform>Impossibile caricare %n livello o confine.</numerusform>
                <numerusform>Impossibile caricare %n livelli o confini.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="391" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411" />
            <source>Failed to log in</source>
            <translation>Accesso non riuscito</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412" />
            <source>Could not log in.</source>
            <translation>Accesso non riuscito.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393" />
            <source>There was a problem retrieving your account information from the server.</source>
            <translation>Si è verificato un problema nel recupero dei dati dell'account dal server.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="399" />
            <source>Please verify your email to confirm your account.</source>
            <translation>Verificare l'e-mail per confermare l'account.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402" />
            <source>Failed to send verification email</source>
            <translation>Invio dell'e-mail di verifica non riuscito</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403" />
            <source>Could not send verification email. Please check your email and network connection.</source>
            <translation>Impossibile inviare l'e-mail di verifica. Controllare l'indirizzo e-mail e la connessione di rete.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="409" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="421" />
            <source>There was a network issue.</source>
            <translation>Si è verificato un problema di rete.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="413" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425" />
            <source>Unable to establish a secure connection.</source>
            <translation>Impossibile stabilire una connessione sicura.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="427" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430" />
            <source>Failed to authenticate</source>
            <translation>Autenticazione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="424" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="428" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431" />
            <source>Could not authenticate.</source>
            <translation>Autenticazione non riuscita.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="417" />
            <source>Invalid e-mail and password combination.</source>
            <translation>Combinazione di e-mail e password non valida.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="432" />
            <source>No cloud service is configured in this build.</source>
            <translation>In questa versione non è configurato alcun servizio cloud.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="435" />
            <source>Failed to log out</source>
            <translation>Disconnessione non riuscita</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436" />
            <source>Log out failed. Check your network connection.</source>
            <translation>Disconnessione non riuscita. Controllare la connessione di rete.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440" />
            <source>One or more markers could not be loaded.</source>
            <translation>Impossibile caricare uno o più marcatori.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441" />
            <source>One or more annotations could not be loaded.</source>
            <translation>Impossibile caricare una o più annotazioni.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444" />
            <source>Are you sure you want to cancel the upload?</source>
            <translation>Annullare davvero il caricamento?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446" />
            <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
            <translation>Annullare davvero il caricamento ed eliminare i dati già caricati?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="451" />
            <source>Are you sure you want to discard the changes for this boundary?</source>
            <translation>Scartare davvero le modifiche a questo confine?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454" />
            <source>Confirm to duplicate all area annotations onto boundaries</source>
            <translation>Conferma la duplicazione di tutte le annotazioni di area sui confini</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="456" />
            <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
            <translation>Si possono duplicare solo le annotazioni di area. Allegati, descrizioni e annotazioni di punti e linee verranno scartati.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459" />
            <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
            <translation>Duplicare davvero tutte le annotazioni di area sul livello dei confini?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="463" />
            <source>Some boundaries are hidden</source>
            <translation>Alcuni confini sono nascosti</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464" />
            <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
            <translation>Alcuni confini sono troppo piccoli o troppo grandi per il download di dati satellitari. Sono stati rimossi dall'elenco dei confini disponibili.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="470" />
            <source>Importing the orthomosaic needs %1 of storage space.</source>
            <translation>L'importazione dell'ortomosaico richiede %1 di spazio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="472" />
            <source>Importing the GeoTIFF needs %1 of storage space.</source>
            <translation>L'importazione del GeoTIFF richiede %1 di spazio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="474" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="483" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492" />
            <source>It seems that there is only %2 of available space left.</source>
            <translation>Sembra che siano rimasti solo %2 di spazio libero.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479" />
            <source>Exporting the map needs %1 of storage space.</source>
            <translation>L'esportazione della mappa richiede %1 di spazio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="481" />
            <source>Exporting the project needs %1 of storage space.</source>
            <translation>L'esportazione del progetto richiede %1 di spazio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490" />
            <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
            <translation>L'esportazione dei GeoTIFF richiede %1 di spazio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497" />
            <source>Low storage space detected for trimming.</source>
            <translation>Spazio insufficiente per il ritaglio.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="503" />
            <source>Low storage space detected for generating indices.</source>
            <translation>Spazio insufficiente per generare gli indici.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="510" />
            <source>Low storage space detected for saving custom index.</source>
            <translation>Spazio insufficiente per salvare l'indice personalizzato.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="516" />
            <source>Confirm to duplicate all annotations on this layer</source>
            <translation>Conferma la duplicazione di tutte le annotazioni del livello</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="518" />
            <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
            <translation>Duplicare davvero tutte le annotazioni di questo livello e i relativi allegati?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="523" />
            <source>Low storage space detected for image processing.</source>
            <translation>Spazio insufficiente per l'elaborazione delle immagini.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="530" />
            <source>Low storage space detected for overviews generation.</source>
            <translation>Spazio insufficiente per creare le panoramiche.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="537" />
            <source>Low storage space detected for rendering the zonation.</source>
            <translation>Spazio insufficiente per disegnare la zonizzazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="543" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="557" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="741" />
            <source>Failed to generate overviews</source>
            <translation>Impossibile creare le panoramiche</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="544" />
            <source>Overviews could not be generated.</source>
            <translation>Impossibile creare le panoramiche.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="545" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559" />
            <source>Without the overviews you will not be able to see any image on the map.</source>
            <translation>Senza le panoramiche non si vedrà alcuna immagine sulla mappa.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548" />
            <source>Did you run out of disk space?</source>
            <translation>Lo spazio su disco è esaurito?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="550" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586" />
            <source>Hole removed</source>
            <translation>Foro rimosso</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="551" />
            <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
            <translation>Il confine scelto contiene almeno un foro, rimosso per il download dei dati satellitari. Usare la funzione di ritaglio sui livelli risultanti per rimuovere l'area del foro.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="558" />
            <source>Generating the overviews was cancelled.</source>
            <translation>La creazione delle panoramiche è stata annullata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="564" />
            <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
            <translation>MultiPolygon e MultiLineString non sono ancora supportati. È stato importato solo il primo Polygon o LineString di ciascuno.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569" />
            <source>Missing data</source>
            <translation>Dati mancanti</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570" />
            <source>The selected item has missing data.</source>
            <translation>Mancano dati per l'elemento scelto.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="571" />
            <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
            <translation>Scegliere la cartella di archiviazione corretta (Impostazioni &gt; Cartella di archiviazione dei dati).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="575" />
            <source>Unsupported attachment type</source>
            <translation>Tipo di allegato non supportato</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576" />
            <source>The file type '*.%1' of the selected attachment is unsupported.</source>
            <translation>Il tipo di file «*.%1» dell'allegato scelto non è supportato.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="579" />
            <source>Please choose a weather condition</source>
            <translation>Scegliere le condizioni meteo</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580" />
            <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
            <translation>Per una correzione radiometrica più accurata, indicare le condizioni meteo durante il volo.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="583" />
            <source>If weather conditions are unknown, leave unselected.</source>
            <translation>Se le condizioni meteo sono sconosciute, non selezionare nulla.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="587" />
            <source>At least one hole was removed when creating the obstacle.</source>
            <translation>Durante la creazione dell'ostacolo è stato rimosso almeno un foro.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="590" />
            <source>Graphics configuration not supported</source>
            <translation>Configurazione grafica non supportata</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591" />
            <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
            <translation>Rilevato un driver grafico obsoleto (scheda grafica: %1, renderer: %2, versione del driver: %3). Chiudere %4 per scaricare e aggiornare il driver. Altrimenti potrebbero verificarsi problemi.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596" />
            <source>Are you sure you want to discard this unsaved map?</source>
            <translation>Scartare davvero questa mappa non salvata?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598" />
            <source>Are you sure you want to discard this unsaved project?</source>
            <translation>Scartare davvero questo progetto non salvato?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="601" />
            <source>Confirm to discard boundary</source>
            <translation>Conferma lo scarto del confine</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602" />
            <source>Are you sure you want to discard this unsaved boundary?</source>
            <translation>Scartare davvero questo confine non salvato?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="605" />
            <source>Are you sure you want to delete map '%1'?</source>
            <translation>Eliminare davvero la mappa «%1»?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="606" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="627" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="639" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="653" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="656" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="661" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="666" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="671" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="676" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="687" />
            <source>Are you sure you want to delete '%1'?</source>
            <translation>Eliminare davvero «%1»?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="608" />
            <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
            <translation>Impossibile caricare su Brenmark livelli con sistemi di riferimento (SR) diversi. Scegliere un altro livello.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612" />
            <source>Confirm to discard obstacle</source>
            <translation>Conferma lo scarto dell'ostacolo</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="613" />
            <source>Are you sure you want to discard this unsaved obstacle?</source>
            <translation>Scartare davvero questo ostacolo non salvato?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="616" />
            <source>Confirm to cancel processing</source>
            <translation>Conferma l'annullamento dell'elaborazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617" />
            <source>Are you sure you want to cancel processing?</source>
            <translation>Annullare davvero l'elaborazione?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620" />
            <source>Confirm to delete layer</source>
            <translation>Conferma l'eliminazione del livello</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621" />
            <source>Deleting layers cannot be undone.</source>
            <translation>L'eliminazione dei livelli non può essere annullata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="622" />
            <source>Are you sure you want to proceed?</source>
            <translation>Procedere davvero?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="624" />
            <source>Confirm to delete boundary</source>
            <translation>Conferma l'eliminazione del confine</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="625" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="637" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="690" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735" />
            <source>This action is permanent and cannot be undone.</source>
            <translation>L'azione è definitiva e non può essere annullata.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629" />
            <source>Importing map '%1'.</source>
            <translation>Importazione della mappa «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="630" />
            <source>Importing project '%1'.</source>
            <translation>Importazione del progetto «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631" />
            <source>This will create a copy of the data inside the data folder of %2. Click 'Continue' to proceed or if you would like to move the data click 'Move'.</source>
            <translation>Verrà creata una copia dei dati nella cartella dati di %2. Fare clic su «Continua» per procedere o su «Sposta» per spostare i dati.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="636" />
            <source>Confirm to delete obstacle</source>
            <translation>Conferma l'eliminazione dell'ostacolo</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641" />
            <source>Map '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>La mappa «%1» contiene uno o più file di livello non disponibili. Questi livelli non verranno esportati. Continuare l'esportazione?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645" />
            <source>Project '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Il progetto «%1» contiene uno o più file di livello non disponibili. Questi livelli non verranno esportati. Continuare l'esportazione?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650" />
            <source>Confirm to delete index</source>
            <translation>Conferma l'eliminazione dell'indice</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655" />
            <source>Confirm to delete crop variety</source>
            <translation>Conferma l'eliminazione della varietà</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="672" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677" />
            <source>This will ungroup any projects that have '%1' selected.</source>
            <translation>Tutti i progetti con «%1» selezionato verranno separati dal gruppo.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660" />
            <source>Confirm to delete crop type</source>
            <translation>Conferma l'eliminazione del tipo di coltura</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665" />
            <source>Confirm to delete farm</source>
            <translation>Conferma l'eliminazione dell'azienda agricola</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670" />
            <source>Confirm to delete client</source>
            <translation>Conferma l'eliminazione del cliente</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675" />
            <source>Confirm to delete organization</source>
            <translation>Conferma l'eliminazione dell'organizzazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="681" />
            <source>Could not find image files in the selected folder. No images were added.</source>
            <translation>Nella cartella scelta non ci sono file immagine. Non è stata aggiunta alcuna immagine.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="689" />
            <source>Confirm to delete attachment</source>
            <translation>Conferma l'eliminazione dell'allegato</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692" />
            <source>Are you sure you want to delete this attachment?</source>
            <translation>Eliminare davvero questo allegato?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696" />
            <source>Are you sure you want to discard the changes for this marker?</source>
            <translation>Scartare davvero le modifiche a questo marcatore?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="698" />
            <source>Are you sure you want to discard the changes for this annotation?</source>
            <translation>Scartare davvero le modifiche a questa annotazione?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="702" />
            <source>Revert change of area?</source>
            <translation>Annullare la modifica dell'area?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="703" />
            <source>Are you sure you want to revert the changes made to this area?</source>
            <translation>Annullare davvero le modifiche a quest'area?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="706" />
            <source>Revert change of line?</source>
            <translation>Annullare la modifica della linea?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707" />
            <source>Are you sure you want to revert the changes made to this line?</source>
            <translation>Annullare davvero le modifiche a questa linea?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710" />
            <source>Revert point position?</source>
            <translation>Ripristinare la posizione del punto?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="711" />
            <source>Are you sure you want to revert to the previous position of this point?</source>
            <translation>Riportare davvero questo punto alla posizione precedente?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="715" />
            <source>Are you sure you want to discard this unsaved marker?</source>
            <translation>Scartare davvero questo marcatore non salvato?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="717" />
            <source>Are you sure you want to discard this unsaved annotation?</source>
            <translation>Scartare davvero questa annotazione non salvata?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720" />
            <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
            <translation>Le mappe create con questo account sono accessibili solo con queste credenziali. Accedendo con un altro account non vedrete queste mappe.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="724" />
            <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
            <translation>I progetti creati con questo account sono accessibili solo con queste credenziali. Accedendo con un altro account non vedrete questi progetti.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="729" />
            <source>Trimming not possible</source>
            <translation>Ritaglio non possibile</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="730" />
            <source>This boundary does not intersect with any layer.</source>
            <translation>Questo confine non interseca alcun livello.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="733" />
            <source>Confirm to delete all annotations on this layer</source>
            <translation>Conferma l'eliminazione di tutte le annotazioni del livello</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="737" />
            <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
            <translation>Eliminare davvero tutte le annotazioni di questo livello e i relativi allegati?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="742" />
            <source>Overviews could not be generated due to low storage space.</source>
            <translation>Impossibile creare le panoramiche per spazio insufficiente.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="746" />
            <source>Imported file is not supported. Please import an orthomosaic.</source>
            <translation>Il file importato non è supportato. Importare un ortomosaico.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="749" />
            <source>Confirm to overwrite files</source>
            <translation>Conferma la sovrascrittura dei file</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="750" />
            <source>Some files already exist. Are you sure you want to overwrite them?</source>
            <translation>Alcuni file esistono già. Sovrascriverli davvero?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="755" />
            <source>An error occurred while exporting. %1</source>
            <translation>Si è verificato un errore durante l'esportazione. %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757" />
            <source>Confirm to remove image files</source>
            <translation>Conferma la rimozione dei file immagine</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="758" />
            <source>Are you sure you want to remove %n image file(s)?</source>
            <translation>
                <numerusform>Rimuovere davvero %n file immagine?</numerusform>
                <numerusform>Rimuovere davvero %n file immagine?</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762" />
            <source>Could not find additional '%1' image files in the selected folder. No images were added.</source>
            <translation>Nella cartella scelta non ci sono altri file immagine «%1». Non è stata aggiunta alcuna immagine.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="766" />
            <source>Radiometric correction type</source>
            <translation>Tipo di correzione radiometrica</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="767" />
            <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
            <translation>Rilevata un'incoerenza nei dati. La correzione radiometrica è stata disattivata perché i risultati sarebbero incoerenti. Si sconsiglia di proseguire l'elaborazione.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="772" />
            <source>Data migration has failed.</source>
            <translation>La migrazione dei dati non è riuscita.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="773" />
            <source>The migration of your data has failed.</source>
            <translation>La migrazione dei dati non è riuscita.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="775" />
            <source>Images left out</source>
            <translation>Immagini escluse</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="828" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="831" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829" />
            <source>Download now</source>
            <translation>Scarica ora</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="835" />
            <source>Retry</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="834" />
            <source>Back to selection</source>
            <translation>Torna alla selezione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="838" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="859" />
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="841" />
            <source>Resend Email</source>
            <translation>Invia di nuovo l'e-mail</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="842" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="852" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="860" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="844" />
            <source>Yes, cancel upload</source>
            <translation>Sì, annulla il caricamento</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="862" />
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848" />
            <source>Yes, duplicate all</source>
            <translation>Sì, duplica tutto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851" />
            <source>Apply without</source>
            <translation>Applica senza</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="854" />
            <source>Proceed</source>
            <translation>Procedi</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855" />
            <source>Close application</source>
            <translation>Chiudi l'applicazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="858" />
            <source>Move</source>
            <translation>Sposta</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="863" />
            <source>Yes, delete all</source>
            <translation>Sì, elimina tutto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="866" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="868" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="870" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="872" />
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="874" />
            <source>Contact support for help</source>
            <translation>Contattare l'assistenza</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140" />
            <source>Map created in a newer version</source>
            <translation>Mappa creata con una versione più recente</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141" />
            <source>Project created in a newer version</source>
            <translation>Progetto creato con una versione più recente</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142" />
            <source>Map storage error</source>
            <translation>Errore di archiviazione della mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143" />
            <source>Project storage error</source>
            <translation>Errore di archiviazione del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144" />
            <source>Failed to rename map</source>
            <translation>Impossibile rinominare la mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145" />
            <source>Failed to rename project</source>
            <translation>Impossibile rinominare il progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146" />
            <source>Failed to load map</source>
            <translation>Impossibile caricare la mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147" />
            <source>Failed to load project</source>
            <translation>Impossibile caricare il progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148" />
            <source>Confirm to discard map</source>
            <translation>Conferma lo scarto della mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149" />
            <source>Confirm to discard project</source>
            <translation>Conferma lo scarto del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150" />
            <source>Confirm to delete map</source>
            <translation>Conferma l'eliminazione della mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151" />
            <source>Confirm to delete project</source>
            <translation>Conferma l'eliminazione del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152" />
            <source>Confirm to import map</source>
            <translation>Conferma l'importazione della mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153" />
            <source>Confirm to import project</source>
            <translation>Conferma l'importazione del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154" />
            <source>Confirm to export map</source>
            <translation>Conferma l'esportazione della mappa</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155" />
            <source>Confirm to export project</source>
            <translation>Conferma l'esportazione del progetto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156" />
            <source>Confirm to delete marker</source>
            <translation>Conferma l'eliminazione del marcatore</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157" />
            <source>Confirm to delete annotation</source>
            <translation>Conferma l'eliminazione dell'annotazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158" />
            <source>Confirm to discard marker</source>
            <translation>Conferma lo scarto del marcatore</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159" />
            <source>Confirm to discard annotation</source>
            <translation>Conferma lo scarto dell'annotazione</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160" />
            <source>Maps and account notification</source>
            <translation>Avviso su mappe e account</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161" />
            <source>Projects and account notification</source>
            <translation>Avviso su progetti e account</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="780" />
            <source>Storage folder is read-only</source>
            <translation>La cartella di archiviazione è di sola lettura</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="781" />
            <source>The folder '%1' is on a read-only volume: nothing can be saved there.</source>
            <translation>La cartella '%1' si trova su un volume di sola lettura: non vi si può salvare nulla.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="784" />
            <source>Please make the volume writable or change the storage folder path from the settings menu.</source>
            <translation>Rendi il volume scrivibile o cambia il percorso della cartella di archiviazione dal menu delle impostazioni.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="776" />
            <source>%n image(s) not connected by any feature match to the largest group of images were left out of the map: %1</source>
            <translation>
                <numerusform>%n immagine non collegata da alcuna corrispondenza di punti al gruppo di immagini più grande è stata esclusa dalla mappa: %1</numerusform>
                <numerusform>%n immagini non collegate da alcuna corrispondenza di punti al gruppo di immagini più grande sono state escluse dalla mappa: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NotificationWindow</name>
        <message>
            <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152" />
            <source>Do not show this message again</source>
            <translation>Non mostrare più questo messaggio</translation>
        </message>
    </context>
    <context>
        <name>OverviewsGenerator</name>
        <message>
            <location filename="../../../core/entities/image/OverviewsGenerator.cpp" line="167" />
            <source>Creating overviews…</source>
            <translation>Creazione delle panoramiche…</translation>
        </message>
    </context>
    <context>
        <name>PdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="96" />
            <source>Generated in %1 %2 on %3, %4</source>
            <translation>Generato con %1 %2 il %3, %4</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="113" />
            <source>The report could not be written to %1.</source>
            <translation>Impossibile scrivere il report in %1.</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesBackend</name>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="642" />
            <source>Creating overviews…</source>
            <translation>Creazione delle panoramiche…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="840" />
            <source>Composed without the GPU</source>
            <translation>Composto senza la GPU</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesWorker</name>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="301" />
            <location filename="../../../import/ProcessImagesWorker.cpp" line="462" />
            <source>Importing images…</source>
            <translation>Importazione delle immagini…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="464" />
            <source>Bundle adjustment…</source>
            <translation>Compensazione a stelle proiettive…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="466" />
            <source>Accurate calibration…</source>
            <translation>Calibrazione accurata…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="469" />
            <source>Creating DSM…</source>
            <translation>Creazione del DSM…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="471" />
            <source>Stitching images…</source>
            <translation>Unione delle immagini…</translation>
        </message>
    </context>
    <context>
        <name>ProcessingSettingsDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="80" />
            <source>Processing options</source>
            <translation>Opzioni di elaborazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="88" />
            <source>Limit orthomosaic size</source>
            <translation>Limita la dimensione dell'ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="96" />
            <source>Minimum ground sampling distance (GSD)</source>
            <translation>Risoluzione minima al suolo (GSD)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="111" />
            <source>Maximum total megapixels</source>
            <translation>Megapixel totali massimi</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="114" />
            <source>MP</source>
            <translation>MP</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="125" />
            <source>GPU acceleration</source>
            <translation>Accelerazione GPU</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="130" />
            <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
            <translation>L'accelerazione GPU riduce i tempi di elaborazione. Disattivarla per usare solo la CPU. Disponibile solo per set di dati RGB.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="134" />
            <source>Full blending</source>
            <translation>Fusione completa</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="138" />
            <source>Slightly slower, but can improve color transitions and reduce "honeycomb" artifacts in some exceptional cases.</source>
            <translation>Un po' più lento, ma può migliorare le transizioni di colore e ridurre gli artefatti «a nido d'ape» in alcuni casi eccezionali.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="146" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="152" />
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
    </context>
    <context>
        <name>ProgressBackend</name>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="41" />
            <source>%1 | %2%</source>
            <translation>%1 | %2%</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>%1 | %2% (%3)</source>
            <translation>%1 | %2% (%3)</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>about %1 remaining</source>
            <translation>ancora circa %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="138" />
            <source>Already finished</source>
            <translation>Già terminato</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="139" />
            <source>The work finished before it could be cancelled. Its results are kept.</source>
            <translation>Il lavoro è terminato prima che potesse essere annullato. I suoi risultati vengono conservati.</translation>
        </message>
    </context>
    <context>
        <name>ProjectCard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="40" />
            <source>New project</source>
            <translation>Nuovo progetto</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="115" />
            <source>%n annotation(s)</source>
            <translation>
                <numerusform>%n annotazione</numerusform>
                <numerusform>%n annotazioni</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>%n marker(s)</source>
            <translation>
                <numerusform>%n marcatore</numerusform>
                <numerusform>%n marcatori</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>Boundary area: %1 %2</source>
            <translation>Area del confine: %1 %2</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="172" />
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="162" />
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="167" />
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>ProjectCopyEntries</name>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole map</source>
            <translation>Mappa completa</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole project</source>
            <translation>Progetto completo</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="39" />
            <source>Log files</source>
            <translation>File di log</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the map into</source>
            <translation>Esporta la mappa in</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the project into</source>
            <translation>Esporta il progetto in</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="54" />
            <source>Export the log files into</source>
            <translation>Esporta i file di log in</translation>
        </message>
    </context>
    <context>
        <name>ProjectMigrator</name>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing map…</source>
            <translation>Importazione della mappa…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing project…</source>
            <translation>Importazione del progetto…</translation>
        </message>
    </context>
    <context>
        <name>ProjectToolbar</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="51" />
            <source>Back to the start page</source>
            <translation>Torna alla pagina iniziale</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="91" />
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="99" />
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="105" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="122" />
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="124" />
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="126" />
            <source>Indices</source>
            <translation>Indici</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="128" />
            <source>Compare</source>
            <translation>Confronta</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="130" />
            <source>Measure</source>
            <translation>Misura</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="132" />
            <source>Annotate</source>
            <translation>Annota</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="135" />
            <source>Boundaries</source>
            <translation>Confini</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="154" />
            <source>Layer settings</source>
            <translation>Impostazioni del livello</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="165" />
            <source>Zones</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="176" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="214" />
            <source>No layers yet</source>
            <translation>Ancora nessun livello</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="133" />
            <source>Mark</source>
            <translation>Marca</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../../import/helpers/ProcessingOutputSizeEstimationModel.cpp" line="46" />
            <source>less than %1 GiB</source>
            <translation>meno di %1 GiB</translation>
        </message>
    </context>
    <context>
        <name>QmlMisc</name>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116" />
            <source>Name already exists, please rename</source>
            <translation>Il nome esiste già, rinominare</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119" />
            <source>Invalid characters, %1 not permitted</source>
            <translation>Caratteri non validi, %1 non consentito</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122" />
            <source>Invalid name</source>
            <translation>Nome non valido</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="50" />
            <source>Enter a name</source>
            <translation>Inserisci un nome</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="52" />
            <source>The name has %1 characters; at most %2 are allowed</source>
            <translation>Il nome ha %1 caratteri; ne sono consentiti al massimo %2</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="60" />
            <source>"." and ".." cannot be names</source>
            <translation>"." e ".." non possono essere nomi</translation>
        </message>
    </context>
    <context>
        <name>QuillonPdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="34" />
            <source>Map details</source>
            <translation>Dettagli della mappa</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="161" />
            <source>Acquisition</source>
            <translation>Acquisizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="162" />
            <source>Map center</source>
            <translation>Centro della mappa</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="163" />
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="164" />
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="224" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="176" />
            <source>Report generated on %1</source>
            <translation>Report generato il %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="216" />
            <source>Elevation</source>
            <translation>Elevazione</translation>
        </message>
    </context>
    <context>
        <name>ReleaseNotesDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="23" />
            <source>What's new in %1 %2</source>
            <translation>Novità di %1 %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="51" />
            <source>Read the full release notes</source>
            <translation>Leggi le note di rilascio complete</translation>
        </message>
    </context>
    <context>
        <name>RenameAttachmentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="21" />
            <source>Rename photo</source>
            <translation>Rinomina foto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="30" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="37" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>RenameProjectDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="22" />
            <source>Rename project</source>
            <translation>Rinomina progetto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="31" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="38" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>RestrictScannedImageTypeDialog</name>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="42" />
            <source>Select which image type you want to import:</source>
            <translation>Scegliere il tipo di immagine da importare:</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="75" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="84" />
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
    </context>
    <context>
        <name>RunReportTexts</name>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="11" />
            <source>No two captures of these images could be joined: they share no features, or there is only one capture. A map needs at least two captures that overlap. Add images of the same area taken with forward and side overlap, then process again.</source>
            <translation>Non è stato possibile unire due acquisizioni di queste immagini: non hanno caratteristiche in comune, oppure c'è una sola acquisizione. Una mappa richiede almeno due acquisizioni che si sovrappongano. Aggiungi immagini della stessa area scattate con sovrapposizione frontale e laterale, quindi elabora di nuovo.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="23" />
            <source>The GPU could not be used, so the map was composed on the CPU, which takes longer.</source>
            <translation>Non è stato possibile usare la GPU, quindi la mappa è stata composta sulla CPU, il che richiede più tempo.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="27" />
            <source>The GPU could not be used (%1), so the map was composed on the CPU, which takes longer.</source>
            <translation>Non è stato possibile usare la GPU (%1), quindi la mappa è stata composta sulla CPU, il che richiede più tempo.</translation>
        </message>
    </context>
    <context>
        <name>SatelliteDataImport</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="42" />
            <source>Satellite imagery</source>
            <translation>Immagini satellitari</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="51" />
            <source>No satellite imagery service is available, so no imagery can be imported for this area.</source>
            <translation>Nessun servizio di immagini satellitari disponibile, quindi non si possono importare immagini per quest'area.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="61" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesBackend</name>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="282" />
            <source>Scanning files…</source>
            <translation>Analisi dei file…</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="590" />
            <source>alderwick_therm.dat is missing.</source>
            <translation>alderwick_therm.dat mancante.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="593" />
            <source>The %1 file is missing for the Alderwick+ camera with serial number '%2' in your dataset. Please copy that file into your dataset directory or click on locate, the app will copy it for you.</source>
            <translation>Nel set di dati manca il file %1 per la fotocamera Alderwick+ con numero di serie '%2'. Copia quel file nella cartella del set di dati oppure fai clic su Individua: l'app lo copierà per te.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="606" />
            <source>One or more cameras are not supported at this time.</source>
            <translation>Una o più fotocamere non sono al momento supportate.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="615" />
            <source>Images without GPS data.</source>
            <translation>Immagini senza dati GPS.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="621" />
            <source>Band configuration warning.</source>
            <translation>Avviso sulla configurazione delle bande.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="627" />
            <source>Some files in your dataset could not be processed.</source>
            <translation>Non è stato possibile elaborare alcuni file del set di dati.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="644" />
            <source>No cameras were detected.</source>
            <translation>Nessuna fotocamera rilevata.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="649" />
            <source>Your camera(s) is not supported at this time.</source>
            <translation>La tua fotocamera non è al momento supportata.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="656" />
            <source>No GPS information found in your images.</source>
            <translation>Nessuna informazione GPS trovata nelle immagini.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="662" />
            <source>No image was processed.</source>
            <translation>Nessuna immagine è stata elaborata.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="25" />
            <source>Camera found</source>
            <translation>Fotocamera trovata</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="44" />
            <source>%n image(s) without GPS information.</source>
            <translation>
                <numerusform>%n immagine senza informazioni GPS.</numerusform>
                <numerusform>%n immagini senza informazioni GPS.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="94" />
            <source>Reflectance targets could not be found. Performing radiometric correction without targets.</source>
            <translation>Non è stato possibile trovare i target di riflettanza. La correzione radiometrica viene eseguita senza target.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="99" />
            <source>Reflectance targets found! Performing radiometric correction using reflectance target information.</source>
            <translation>Target di riflettanza trovati! La correzione radiometrica usa le informazioni dei target di riflettanza.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="104" />
            <source>Some reflectance targets were not found. Performing radiometric correction without reflectance targets.</source>
            <translation>Alcuni target di riflettanza non sono stati trovati. La correzione radiometrica viene eseguita senza target di riflettanza.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="109" />
            <source>Reflectance targets were found, however, the reflectance factor could not be determined for all bands. Performing radiometric correction without reflectance targets.</source>
            <translation>Sono stati trovati target di riflettanza, ma non è stato possibile determinare il fattore di riflettanza per tutte le bande. La correzione radiometrica viene eseguita senza target di riflettanza.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="115" />
            <source>Reflectance targets were found, however, some of the reflectance target images are missing information for the radiometric correction. Performing radiometric correction without reflectance targets.</source>
            <translation>Sono stati trovati target di riflettanza, ma ad alcune delle loro immagini mancano informazioni per la correzione radiometrica. La correzione radiometrica viene eseguita senza target di riflettanza.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="121" />
            <source>Reflectance targets were found, however, some bands are not well exposed. Performing radiometric correction without reflectance targets.</source>
            <translation>Sono stati trovati target di riflettanza, ma alcune bande non sono ben esposte. La correzione radiometrica viene eseguita senza target di riflettanza.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="131" />
            <source>Good news! Support for custom cameras can be added to %1 by downloading an XML file.</source>
            <translation>Buone notizie! Il supporto per fotocamere personalizzate può essere aggiunto a %1 scaricando un file XML.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="73" />
            <source>%1 of %2 capture events have %n band(s): %3.</source>
            <translation>
                <numerusform>%1 di %2 eventi di acquisizione hanno %n banda: %3.</numerusform>
                <numerusform>%1 di %2 eventi di acquisizione hanno %n bande: %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ScanImagesMapOverlay</name>
        <message>
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="144" />
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="204" />
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesSummary</name>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="240" />
            <source>File type</source>
            <translation>Tipo di file</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="242" />
            <source>Number of images</source>
            <translation>Numero di immagini</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="243" />
            <source>Storage size</source>
            <translation>Dimensione di archiviazione</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesWarningsDialog</name>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="78" />
            <source>Detected issues in your dataset</source>
            <translation>Problemi rilevati nel set di dati</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="127" />
            <source>Correct %1 file found!</source>
            <extracomment>%1 is a file name</extracomment>
            <translation>Trovato un file %1 valido!</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="143" />
            <source>Locate</source>
            <translation>Individua</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="162" />
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="178" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="186" />
            <source>Process</source>
            <extracomment>Button text for the button that starts the image processing, a verb</extracomment>
            <translation>Elabora</translation>
        </message>
    </context>
    <context>
        <name>ShareHistory</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="41" />
            <source>Share history</source>
            <translation>Cronologia delle condivisioni</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="56" />
            <source>Previous uploads to Brenmark from this project.</source>
            <translation>Caricamenti precedenti di questo progetto su Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="90" />
            <source>No uploads exist yet.</source>
            <translation>Ancora nessun caricamento.</translation>
        </message>
    </context>
    <context>
        <name>ShareHistoryItem</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="66" />
            <source>Link access</source>
            <translation>Accesso tramite link</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="77" />
            <source>Copy link</source>
            <translation>Copia link</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="84" />
            <source>Orthomosaic</source>
            <translation>Ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="85" />
            <source>Surface model</source>
            <translation>Modello di superficie</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="86" />
            <source>Index</source>
            <translation>Indice</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloud</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="133" />
            <source>There are no markers yet</source>
            <translation>Non ci sono ancora marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="68" />
            <source>Share to Brenmark</source>
            <translation>Condividi su Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="87" />
            <source>Share history</source>
            <translation>Cronologia delle condivisioni</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="94" />
            <source>Select layers</source>
            <translation>Scegli livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>Visual</source>
            <translation>Visivo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>There is no visual layer yet</source>
            <translation>Non c'è ancora un livello visivo</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>Elevation</source>
            <translation>Elevazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>There is no elevation layer yet</source>
            <translation>Non c'è ancora un livello di elevazione</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="116" />
            <source>Markers</source>
            <translation>Marcatori</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="127" />
            <source>Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.</source>
            <translation>I livelli scelti verranno caricati su Brenmark e mostrati dopo l'elaborazione. Il link del progetto è subito disponibile. I dati caricati e i permessi di condivisione si gestiscono in Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="144" />
            <source>No internet connection.</source>
            <translation>Nessuna connessione a Internet.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="145" />
            <source>Please check your network settings and try again.</source>
            <translation>Controllare le impostazioni di rete e riprovare.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="151" />
            <source>Image scale</source>
            <translation>Scala dell'immagine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>25%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>50%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>100%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="173" />
            <source>Upload size (approx.):</source>
            <translation>Dimensione del caricamento (circa):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="184" />
            <source>Calculating…</source>
            <translation>Calcolo…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="185" />
            <source>Max. 100 characters</source>
            <translation>Max. 100 caratteri</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="200" />
            <source>Max. 100 characters allowed</source>
            <translation>Sono consentiti max. 100 caratteri</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="205" />
            <source>Project name on Brenmark</source>
            <translation>Nome del progetto su Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="212" />
            <source>Upload</source>
            <translation>Carica</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloudBackend</name>
        <message>
            <location filename="../../../sharetocloud/services/ShareToCloudBackend.cpp" line="247" />
            <source>Uploading…</source>
            <translation>Caricamento…</translation>
        </message>
    </context>
    <context>
        <name>SidebarFrame</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import folder</source>
            <translation>Importa cartella</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import images</source>
            <translation>Importa immagini</translation>
        </message>
    </context>
    <context>
        <name>TrimLayers</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="32" />
            <source>Trim layers</source>
            <translation>Ritaglia livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="39" />
            <source>Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.</source>
            <translation>Ritaglia i livelli su un confine. Ogni livello ritagliato viene aggiunto al progetto; l'originale resta com'è.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="42" />
            <source>Boundary</source>
            <translation>Confine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="50" />
            <source>No boundary yet</source>
            <translation>Ancora nessun confine</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="55" />
            <source>Layers</source>
            <translation>Livelli</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="76" />
            <source>Import or draw a boundary first.</source>
            <translation>Importare o disegnare prima un confine.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="77" />
            <source>No layer lies under this boundary.</source>
            <translation>Nessun livello si trova sotto questo confine.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="85" />
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="91" />
            <source>Trim</source>
            <translation>Ritaglia</translation>
        </message>
    </context>
    <context>
        <name>Units</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="22" />
            <source>Units</source>
            <translation>Unità</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Metric</source>
            <translation>Metrico</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Imperial</source>
            <translation>Imperiale</translation>
        </message>
    </context>
    <context>
        <name>UploadFinishPopup</name>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="36" />
            <source>Brenmark project link</source>
            <translation>Link del progetto Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="69" />
            <source>Private</source>
            <translation>Privato</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="70" />
            <source>only you can view and edit the project when logged into Brenmark with your user account</source>
            <translation>solo voi potete vedere e modificare il progetto, dopo l'accesso a Brenmark con il vostro account</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="78" />
            <source>Public view</source>
            <translation>Visualizzazione pubblica</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="79" />
            <source>anyone with the link can view the project on Brenmark</source>
            <translation>chiunque abbia il link può vedere il progetto su Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="87" />
            <source>Public view and edit</source>
            <translation>Visualizzazione e modifica pubbliche</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="88" />
            <source>anyone with the link can view and edit the project on Brenmark (e.g. add annotations)</source>
            <translation>chiunque abbia il link può vedere e modificare il progetto su Brenmark (ad es. aggiungere annotazioni)</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="92" />
            <source>share link</source>
            <translation>link di condivisione</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="108" />
            <source>Copy link</source>
            <translation>Copia link</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="119" />
            <source>Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.</source>
            <translation>I livelli scelti sono stati caricati su Brenmark e, dopo l'elaborazione, saranno visibili tramite il link.</translation>
        </message>
    </context>
    <context>
        <name>UserConsentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="11" />
            <source>Your consent</source>
            <translation>Il vostro consenso</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="20" />
            <source>Agree</source>
            <translation>Accetto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="26" />
            <source>Decline</source>
            <translation>Rifiuto</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="36" />
            <source>This feature needs your consent before it goes on. Do you agree?</source>
            <translation>Questa funzione richiede il vostro consenso per proseguire. Siete d'accordo?</translation>
        </message>
    </context>
    <context>
        <name>UserStaticDataController</name>
        <message>
            <location filename="../../../export/contactdetails/UserStaticDataController.cpp" line="184" />
            <source>The image has %1 x %2 pixels; a logo can have at most %3 million pixels. Please choose a smaller image.</source>
            <translation>L'immagine ha %1 × %2 pixel; un logo può avere al massimo %3 milioni di pixel. Scegliere un'immagine più piccola.</translation>
        </message>
    </context>
    <context>
        <name>UsngToolPanel</name>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="42" />
            <source>USNG</source>
            <translation>USNG</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="50" />
            <source>Labels</source>
            <translation>Etichette</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="56" />
            <source>Show labels</source>
            <translation>Mostra etichette</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="65" />
            <source>Select color</source>
            <translation>Scegli colore</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="104" />
            <source>Cursor position</source>
            <translation>Posizione del cursore</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="120" />
            <source>Enter GPS or USNG</source>
            <translation>Inserire GPS o USNG</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="126" />
            <source>Go</source>
            <translation>Vai</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="133" />
            <source>Invalid GPS or USNG code</source>
            <translation>Codice GPS o USNG non valido</translation>
        </message>
    </context>
    <context>
        <name>Zonation</name>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="39" />
            <source>At least %1 zones are needed.</source>
            <translation>Servono almeno %1 zone.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="41" />
            <source>At most %1 zones can be made.</source>
            <translation>Si possono creare al massimo %1 zone.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="52" />
            <source>The zones could not be computed from this layer.</source>
            <translation>Impossibile calcolare le zone da questo livello.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="54" />
            <source>The computation was cancelled.</source>
            <translation>Il calcolo è stato annullato.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="77" />
            <source>Zonation</source>
            <translation>Zonizzazione</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="83" />
            <source>Source layer</source>
            <translation>Livello di origine</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="99" />
            <source>The project has no single-band layer to make zones from.</source>
            <translation>Il progetto non ha un livello a banda singola da cui creare le zone.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="102" />
            <source>Quality level</source>
            <translation>Livello di qualità</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="111" />
            <source>Number of classes</source>
            <translation>Numero di classi</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="141" />
            <source>Generate</source>
            <translation>Genera</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="151" />
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
    </context>
    <context>
        <name>ZonationBackend</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>Normal</source>
            <translation>Normale</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>High</source>
            <translation>Alta</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="382" />
            <source>Zonation</source>
            <translation>Zonizzazione</translation>
        </message>
    </context>
    <context>
        <name>ZonationLayerItem</name>
        <message>
            <location filename="../../../zonation/entities/ZonationLayerItem.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Disegno della zonizzazione…</translation>
        </message>
    </context>
    <context>
        <name>ZoneTable</name>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="36" />
            <source>Zone</source>
            <translation>Zona</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="37" />
            <source>Index</source>
            <translation>Indice</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="38" />
            <source>Area [%1]</source>
            <translation>Area [%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="39" />
            <source>Rate [units/%1]</source>
            <translation>Dose [unità/%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="40" />
            <source>Amount [units]</source>
            <translation>Quantità [unità]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="91" />
            <source>The rate could not be saved; the zone keeps its stored rate.</source>
            <translation>Impossibile salvare la dose; la zona mantiene la dose memorizzata.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="110" />
            <source>Total amount: %1 units</source>
            <translation>Quantità totale: %1 unità</translation>
        </message>
    </context>
    <context>
        <name>application::exports::BoundariesController</name>
        <message>
            <location filename="../../../export/controllers/BoundariesController.cpp" line="118" />
            <source>No boundary or obstacle with a shape is checked.</source>
            <translation>Nessun confine o ostacolo con una forma è selezionato.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::CsvController</name>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="123" />
            <location filename="../../../export/controllers/CsvController.cpp" line="135" />
            <source>"%1" could not be written: %2</source>
            <translation>Impossibile scrivere «%1»: %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="215" />
            <source>An export is running; wait until it has ended.</source>
            <translation>È in corso un'esportazione; attendere che termini.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="219" />
            <source>"%1" cannot separate decimals; choose "." or ",".</source>
            <translation>«%1» non può separare i decimali; scegliere «.» o «,».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="226" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» si trova nella cartella di archiviazione delle mappe; scegliere una cartella esterna.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="260" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="270" />
            <source>Exporting annotation statistics…</source>
            <translation>Esportazione delle statistiche delle annotazioni…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="301" />
            <source>Exporting layer statistics…</source>
            <translation>Esportazione delle statistiche dei livelli…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="318" />
            <source>A layer was removed while its statistics were computed.</source>
            <translation>Un livello è stato rimosso durante il calcolo delle sue statistiche.</translation>
        </message>
        <message>
            <source>No layer is ticked; tick the layers whose statistics to export.</source>
            <translation>Nessun livello è selezionato; seleziona i livelli di cui esportare le statistiche.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportAnnotationsController</name>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="166" />
            <source>The map has no markers to export.</source>
            <translation>La mappa non ha marcatori da esportare.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="170" />
            <source>No marker is checked.</source>
            <translation>Nessun marcatore selezionato.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportZonationController</name>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="147" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» si trova nella cartella di archiviazione delle mappe; scegliere una cartella esterna.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="195" />
            <source>An export is running; wait until it has ended.</source>
            <translation>È in corso un'esportazione; attendere che termini.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="210" />
            <source>"%1" cannot be written.</source>
            <translation>Impossibile scrivere «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="217" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="269" />
            <source>The files could not be moved into "%1".</source>
            <translation>Impossibile spostare i file in «%1».</translation>
        </message>
    </context>
    <context>
        <name>application::exports::PdfController</name>
        <message>
            <location filename="../../../export/controllers/PdfController.cpp" line="235" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotController</name>
        <message>
            <location filename="../../../export/controllers/SnapshotController.cpp" line="340" />
            <source>about %1</source>
            <translation>circa %1</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotGenerator</name>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="150" />
            <source>The destination "%1" is not a local file.</source>
            <translation>La destinazione «%1» non è un file locale.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="154" />
            <source>The destination "%1" is not a plain file path.</source>
            <translation>La destinazione «%1» non è un semplice percorso di file.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="161" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Il nome del livello «%1» non può essere usato come nome di file.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="175" />
            <source>The raster of the layer "%1" is missing.</source>
            <translation>Manca il raster del livello «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="186" />
            <source>The snapshot region is empty.</source>
            <translation>L'area dell'istantanea è vuota.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="189" />
            <source>A snapshot of %1 x %2 pixels cannot be made.</source>
            <translation>Impossibile creare un'istantanea di %1 × %2 pixel.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="193" />
            <source>No layer is selected for the snapshot.</source>
            <translation>Nessun livello scelto per l'istantanea.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="200" />
            <source>A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.</source>
            <translation>Un'istantanea di %1 × %2 pixel richiede %3 di memoria, ma ne sono liberi solo %4.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="276" />
            <source>No project is open.</source>
            <translation>Nessun progetto aperto.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="301" />
            <source>The zones of the layer could not be drawn.</source>
            <translation>Impossibile disegnare le zone del livello.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="340" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::vectorExport</name>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="22" />
            <source>No file was chosen.</source>
            <translation>Nessun file scelto.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="23" />
            <source>The file name holds a NUL character.</source>
            <translation>Il nome del file contiene un carattere NUL.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="24" />
            <source>"%1" is a folder.</source>
            <translation>«%1» è una cartella.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="26" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» si trova nella cartella di archiviazione delle mappe; scegliere una cartella esterna.</translation>
        </message>
    </context>
    <context>
        <name>core::services::TrimLayersService</name>
        <message>
            <location filename="../../../core/services/trim/TrimLayersService.cpp" line="229" />
            <source>Trimming…</source>
            <translation>Ritaglio…</translation>
        </message>
    </context>
    <context>
        <name>exportLayersPdf</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="87" />
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="90" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="76" />
            <source>Mean height</source>
            <translation>Altezza media</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="93" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="80" />
            <source>Mean height (visible)</source>
            <translation>Altezza media (visibile)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="102" />
            <source>Index value</source>
            <translation>Valore dell'indice</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="105" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="85" />
            <source>Mean index</source>
            <translation>Indice medio</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="108" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="89" />
            <source>Mean index (visible)</source>
            <translation>Indice medio (visibile)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="162" />
            <source>Attachment to %1</source>
            <translation>Allegato di %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="169" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="82" />
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="179" />
            <source>US National Grid Reference</source>
            <translation>Riferimento US National Grid</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="281" />
            <source>Markers</source>
            <translation>Marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="285" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="223" />
            <source>Annotations</source>
            <translation>Annotazioni</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="72" />
            <source>Layer details</source>
            <translation>Dettagli del livello</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="76" />
            <source>Acquisition</source>
            <translation>Acquisizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="77" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="110" />
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="79" />
            <location filename="../../../export/pdf/LayerPages.cpp" line="145" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="72" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="76" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="95" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="111" />
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="83" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="87" />
            <source>Bands</source>
            <translation>Bande</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="109" />
            <source>Elevation</source>
            <translation>Elevazione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="110" />
            <source>Histogram and Legend</source>
            <translation>Istogramma e legenda</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="139" />
            <source>units</source>
            <translation>unità</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="141" />
            <source>Prescription table</source>
            <translation>Tabella di prescrizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="143" />
            <source>Zone</source>
            <translation>Zona</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="144" />
            <source>Average value</source>
            <translation>Valore medio</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="146" />
            <source>Rate</source>
            <translation>Dose</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="148" />
            <source>Amount</source>
            <translation>Quantità</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="156" />
            <source>Total</source>
            <translation>Totale</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="180" />
            <source>Created from %1</source>
            <translation>Creato da %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="182" />
            <source>Zonation and prescription</source>
            <translation>Zonizzazione e prescrizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="78" />
            <source>Height SD</source>
            <translation>DS dell'altezza</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="82" />
            <source>Height SD (visible)</source>
            <translation>DS dell'altezza (visibile)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="87" />
            <source>Index SD</source>
            <translation>DS dell'indice</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="91" />
            <source>Index SD (visible)</source>
            <translation>DS dell'indice (visibile)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="108" />
            <source>Histogram equalization</source>
            <translation>Equalizzazione dell'istogramma</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="113" />
            <source>Selected minimum value</source>
            <translation>Valore minimo scelto</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="115" />
            <source>Selected maximum value</source>
            <translation>Valore massimo scelto</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="119" />
            <source>Values out of range</source>
            <translation>Valori fuori intervallo</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="64" />
            <source>Point</source>
            <translation>Punto</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="68" />
            <source>Line</source>
            <translation>Linea</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="42" />
            <source>Information not available</source>
            <translation>Informazione non disponibile</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="83" />
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="84" />
            <source>Position, length or area</source>
            <translation>Posizione, lunghezza o area</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="85" />
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="86" />
            <source>Attachm.</source>
            <translation>All.</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="87" />
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="94" />
            <source>Area annotations</source>
            <translation>Annotazioni di area</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="108" />
            <source>Layer name</source>
            <translation>Nome del livello</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="109" />
            <source>Acquisition time</source>
            <translation>Ora di acquisizione</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="112" />
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="208" />
            <source>All area annotations</source>
            <translation>Tutte le annotazioni di area</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="215" />
            <source>with %n marker(s)</source>
            <translation>con %n marcatori</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="216" />
            <source>with %n annotation(s)</source>
            <translation>con %n annotazioni</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="72" />
            <source>Layer area</source>
            <translation>Area del livello</translation>
        </message>
    </context>
    <context>
        <name>exportNotices</name>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>Export finished</source>
            <translation>Esportazione completata</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>The export was saved in %1.</source>
            <translation>L'esportazione è stata salvata in %1.</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Open folder</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="60" />
            <source>Cannot open the folder</source>
            <translation>Impossibile aprire la cartella</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="61" />
            <source>No application on this computer opens folders. The export is in %1.</source>
            <translation>Nessuna applicazione di questo computer apre le cartelle. L'esportazione si trova in %1.</translation>
        </message>
    </context>
    <context>
        <name>fileService</name>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="11" />
            <source>Failed to delete file '%1'.</source>
            <translation>Impossibile eliminare il file «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="13" />
            <source>Failed to delete directory '%1'.</source>
            <translation>Impossibile eliminare la cartella «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="15" />
            <source>Failed to copy directory '%1'.</source>
            <translation>Impossibile copiare la cartella «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="17" />
            <source>Failed to copy file '%1'.</source>
            <translation>Impossibile copiare il file «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="19" />
            <source>Failed to copy as file '%1' already exists.</source>
            <translation>Copia non riuscita: il file «%1» esiste già.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="21" />
            <source>Failed to write file '%1'.</source>
            <translation>Impossibile scrivere il file «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="23" />
            <source>Cannot open file '%1'.</source>
            <translation>Impossibile aprire il file «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="25" />
            <source>There is no space left on the volume of the folder '%1'.</source>
            <translation>Non c'è più spazio sul volume della cartella '%1'.</translation>
        </message>
    </context>
    <context>
        <name>helpers</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113" />
            <source>Imported</source>
            <translation>Importato</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115" />
            <source>Satellite</source>
            <translation>Satellite</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117" />
            <source>Processed</source>
            <translation>Elaborato</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Visual</source>
            <translation>Visivo</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Orthomosaic</source>
            <translation>Ortomosaico</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130" />
            <source>Index</source>
            <translation>Indice</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Elevation</source>
            <translation>Elevazione</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Surface Model</source>
            <translation>Modello di superficie</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148" />
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159" />
            <source>Unknown</source>
            <translation>Sconosciuto</translation>
        </message>
    </context>
    <context>
        <name>helpers::colormode</name>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="22" />
            <source>Grayscale</source>
            <translation>Scala di grigi</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="24" />
            <source>Red-Green</source>
            <translation>Rosso-verde</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="26" />
            <source>Glow</source>
            <translation>Bagliore</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="28" />
            <source>Turbo</source>
            <translation>Turbo</translation>
        </message>
    </context>
    <context>
        <name>helpers::datetime</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="92" />
            <source>Information not available</source>
            <translation>Informazione non disponibile</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="96" />
            <source>Duration</source>
            <translation>Durata</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="114" />
            <source>%n sec(s)</source>
            <translation>
                <numerusform>%n s</numerusform>
                <numerusform>%n s</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="117" />
            <source>%n hour(s)</source>
            <translation>
                <numerusform>%n h</numerusform>
                <numerusform>%n h</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="121" />
            <source>%n min(s)</source>
            <translation>
                <numerusform>%n min</numerusform>
                <numerusform>%n min</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>migration::services::BoundaryMigrator</name>
        <message>
            <location filename="../../../migration/services/BoundaryMigrator.cpp" line="196" />
            <source>Migrating…</source>
            <translation>Migrazione…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::CouchbaseToJsonMigrator</name>
        <message>
            <location filename="../../../migration/services/CouchbaseToJsonMigrator.cpp" line="158" />
            <source>Migrating…</source>
            <translation>Migrazione…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::MultiPolygonGeometryMigrator</name>
        <message>
            <location filename="../../../migration/services/MultiPolygonGeometryMigrator.cpp" line="147" />
            <source>Migrating…</source>
            <translation>Migrazione…</translation>
        </message>
    </context>
    <context>
        <name>notificationWindowButtons</name>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17" />
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18" />
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19" />
            <source>Yes to all</source>
            <translation>Sì a tutti</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20" />
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="21" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>pdf::Formatter</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="63" />
            <source>SD</source>
            <translation>DS</translation>
        </message>
    </context>
    <context>
        <name>privateScope</name>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="64" />
            <source>Unnamed map %1</source>
            <translation>Mappa senza nome %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="65" />
            <source>Unnamed project %1</source>
            <translation>Progetto senza nome %1</translation>
        </message>
    </context>
    <context>
        <name>projectExporter</name>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="50" />
            <source>The map's name cannot be used as a folder name.</source>
            <translation>Il nome della mappa non può essere usato come nome di cartella.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="52" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» si trova nella cartella di archiviazione delle mappe; scegliere una cartella esterna.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="219" />
            <source>Exporting…</source>
            <translation>Esportazione…</translation>
        </message>
    </context>
    <context>
        <name>projectService</name>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="122" />
            <source>Loading map…</source>
            <translation>Caricamento della mappa…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="123" />
            <source>Loading project…</source>
            <translation>Caricamento del progetto…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="137" />
            <source>Recovered map %1</source>
            <translation>Mappa recuperata %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="153" />
            <source>Its unreadable files were moved aside, unchanged: %1.</source>
            <translation>I suoi file illeggibili sono stati spostati da parte, senza modifiche: %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="158" />
            <source>Maps made again from their layers: %1; their names, descriptions and boundaries are lost.</source>
            <translation>Mappe ricreate dai loro livelli: %1; i loro nomi, descrizioni e confini sono andati persi.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="165" />
            <source>Not every map made again could be stored.</source>
            <translation>Non è stato possibile salvare tutte le mappe ricreate.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ExportLayersController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ExportLayersController.cpp" line="205" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Un'altra esportazione è ancora in corso. Attendere che termini o annullarla.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ImportImagesController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="76" />
            <source>TIFF image</source>
            <translation>Immagine TIFF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="78" />
            <source>JPEG images</source>
            <translation>Immagini JPEG</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="84" />
            <source>Allowed images</source>
            <translation>Immagini consentite</translation>
        </message>
    </context>
    <context>
        <name>style::annotation::Annotation</name>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48" />
            <source>Yellow</source>
            <translation>Giallo</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49" />
            <source>Blue</source>
            <translation>Blu</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50" />
            <source>Purple</source>
            <translation>Viola</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51" />
            <source>Red</source>
            <translation>Rosso</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52" />
            <source>Orange</source>
            <translation>Arancione</translation>
        </message>
    </context>
    <context>
        <name>zonationBackendInternal</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="151" />
            <source>Computing Zonation…</source>
            <translation>Calcolo della zonizzazione…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Disegno della zonizzazione…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="233" />
            <source>Reading image…</source>
            <translation>Lettura dell'immagine…</translation>
        </message>
    </context>
</TS>
