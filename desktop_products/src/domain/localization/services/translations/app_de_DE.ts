<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Acknowledgements</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Acknowledgements.qml" line="20" />
            <source>Acknowledgements</source>
            <translation>Danksagungen</translation>
        </message>
    </context>
    <context>
        <name>AnnotateMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="161" />
            <source>Point</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="163" />
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="165" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="200" />
            <source>Click on the map to outline the hole</source>
            <translation>Klicken Sie auf die Karte, um das Loch zu umreißen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="201" />
            <source>Click on the map to add points, drag a point to move it</source>
            <translation>Klicken Sie auf die Karte, um Punkte hinzuzufügen; ziehen Sie einen Punkt, um ihn zu verschieben</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="202" />
            <source>Drag a point to move it</source>
            <translation>Ziehen Sie einen Punkt, um ihn zu verschieben</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="209" />
            <source>An outline takes at most 1,000 points: accept the shape or move its points</source>
            <translation>Ein Umriss hat höchstens 1.000 Punkte: Übernehmen Sie die Form oder verschieben Sie ihre Punkte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="217" />
            <source>The border crosses itself: move the points apart to accept the shape</source>
            <translation>Der Rand kreuzt sich selbst: Verschieben Sie die Punkte, um die Form zu übernehmen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="224" />
            <source>Add hole</source>
            <translation>Loch hinzufügen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="232" />
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="239" />
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="251" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationAttachmentsViewer</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="49" />
            <source>%1 (file not found)</source>
            <translation>%1 (Datei nicht gefunden)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="76" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationCopyPanel</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="29" />
            <source>Copy all annotations to</source>
            <translation>Alle Anmerkungen kopieren nach</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="43" />
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="52" />
            <source>Make boundaries</source>
            <translation>Grenzen erstellen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationDetails</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="51" />
            <source>Mean and deviation are given for points and areas on elevation and index layers</source>
            <translation>Mittelwert und Abweichung gibt es für Punkte und Flächen auf Höhen- und Indexebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="52" />
            <source>Mean and deviation are given on elevation and index layers</source>
            <translation>Mittelwert und Abweichung gibt es auf Höhen- und Indexebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="49" />
            <source>Computing statistics…</source>
            <translation>Statistik wird berechnet…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="56" />
            <source>Mean: %1
Deviation: %2
Area of pixels measured: %3</source>
            <translation>Mittelwert: %1
Abweichung: %2
Fläche der gemessenen Pixel: %3</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="64" />
            <source>View photos</source>
            <translation>Fotos ansehen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationEditor</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="32" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="64" />
            <source>Filled</source>
            <translation>Gefüllt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="76" />
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="84" />
            <source>Edit shape</source>
            <translation>Form bearbeiten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="94" />
            <source>This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.</source>
            <translation>Diese Form hat mehr als 1.000 Punkte: Name, Farbe und Fotos lassen sich ändern, die Form nicht.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="111" />
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="118" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="124" />
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationListing</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="50" />
            <source>Import annotations</source>
            <translation>Anmerkungen importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="51" />
            <source>Geometry files (*.geojson *.json *.kml *.zip)</source>
            <translation>Geometriedateien (*.geojson *.json *.kml *.zip)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="57" />
            <source>Import geotagged photos</source>
            <translation>Georeferenzierte Fotos importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="59" />
            <source>Photos (*.jpg *.jpeg *.JPG *.JPEG)</source>
            <translation>Fotos (*.jpg *.jpeg *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="65" />
            <source>Show annotations</source>
            <translation>Anmerkungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="74" />
            <source>Show labels</source>
            <translation>Beschriftungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="85" />
            <source>Colours</source>
            <translation>Farben</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="107" />
            <source>Import…</source>
            <translation>Importieren…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="113" />
            <source>Photos…</source>
            <translation>Fotos…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="121" />
            <source>Copy…</source>
            <translation>Kopieren…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="130" />
            <source>Delete all</source>
            <translation>Alle löschen</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="187" />
            <source>%n photo(s)</source>
            <translation>
                <numerusform>%n Foto</numerusform>
                <numerusform>%n Fotos</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="210" />
            <source>No annotations on this layer yet. Use Annotate to add points, lines and areas.</source>
            <translation>Noch keine Anmerkungen auf dieser Ebene. Mit „Anmerken“ fügen Sie Punkte, Linien und Flächen hinzu.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="200" />
            <source>Focus on marker</source>
            <translation>Auf Markierung fokussieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="56" />
            <source>Import markers</source>
            <translation>Markierungen importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="71" />
            <source>Show markers</source>
            <translation>Markierungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="229" />
            <source>No markers yet</source>
            <translation>Noch keine Markierungen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationPhotos</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="27" />
            <source>Attach a photo</source>
            <translation>Foto anhängen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</source>
            <translation>Bilder (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="40" />
            <source>Photos</source>
            <translation>Fotos</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="43" />
            <source>Attach…</source>
            <translation>Anhängen…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="48" />
            <source>View</source>
            <translation>Ansehen</translation>
        </message>
    </context>
    <context>
        <name>AnnotationTexts</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="11" />
            <source>Point</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="12" />
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="13" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="14" />
            <source>Areas</source>
            <translation>Flächen</translation>
        </message>
    </context>
    <context>
        <name>Annotations</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="27" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Zones</source>
            <translation>Zonen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="28" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="57" />
            <source>Legend</source>
            <translation>Legende</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="29" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Annotations</source>
            <translation>Anmerkungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="30" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="58" />
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="56" />
            <source>Edit annotation</source>
            <translation>Anmerkung bearbeiten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="24" />
            <source>Markers</source>
            <translation>Markierungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="60" />
            <source>Edit marker</source>
            <translation>Markierung bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>AttachmentModel</name>
        <message>
            <location filename="../../../core/models/AttachmentModel.cpp" line="37" />
            <source>Attachment %1</source>
            <translation>Anhang %1</translation>
        </message>
    </context>
    <context>
        <name>Boundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Obstacle</source>
            <translation>Hindernis</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Boundary</source>
            <translation>Grenze</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="85" />
            <source>Import obstacles</source>
            <translation>Hindernisse importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="75" />
            <source>Import boundaries</source>
            <translation>Grenzen importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>Vector files (*.zip *.shp *.kml *.geojson *.json)</source>
            <translation>Vektordateien (*.zip *.shp *.kml *.geojson *.json)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>All files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="46" />
            <source>Boundaries</source>
            <translation>Grenzen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="59" />
            <source>Draw boundary</source>
            <translation>Grenze zeichnen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="67" />
            <source>Draw obstacle</source>
            <translation>Hindernis zeichnen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="99" />
            <source>Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.</source>
            <translation>Klicken Sie auf die Karte, um Ecken hinzuzufügen, und ziehen Sie eine Ecke, um sie zu verschieben. Klicken Sie einen Teil oder ein Loch an, um es zu wählen; die Werkzeuge darüber fügen hinzu, entfernen oder übernehmen.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="106" />
            <source>Click on the map where the boundary starts.</source>
            <translation>Klicken Sie auf die Karte, wo die Grenze beginnt.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="113" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="124" />
            <source>Edit shape</source>
            <translation>Form bearbeiten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="131" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="136" />
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="178" />
            <source>Reuse as a new boundary</source>
            <translation>Als neue Grenze verwenden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="186" />
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="194" />
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="203" />
            <source>No boundaries yet. Draw one on the map or import a file.</source>
            <translation>Noch keine Grenzen. Zeichnen Sie eine auf der Karte oder importieren Sie eine Datei.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="210" />
            <source>Trim layers</source>
            <translation>Ebenen zuschneiden</translation>
        </message>
    </context>
    <context>
        <name>BoundaryBackend</name>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Obstacle</source>
            <translation>Hindernis</translation>
        </message>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Boundary</source>
            <translation>Grenze</translation>
        </message>
    </context>
    <context>
        <name>CaptureEventCircleRenderBackend</name>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="154" />
            <source>Invalid altitude</source>
            <translation>Ungültige Höhe</translation>
        </message>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="157" />
            <source>Invalid location</source>
            <translation>Ungültiger Ort</translation>
        </message>
    </context>
    <context>
        <name>Comparison</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="38" />
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="48" />
            <source>Side by side</source>
            <translation>Nebeneinander</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="51" />
            <source>Split</source>
            <translation>Geteilt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="66" />
            <source>Left map</source>
            <translation>Linke Karte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="73" />
            <source>Right map</source>
            <translation>Rechte Karte</translation>
        </message>
    </context>
    <context>
        <name>CustomPdfReportMenu</name>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="63" />
            <source>Customize PDF report</source>
            <translation>PDF-Bericht anpassen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="69" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="81" />
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="93" />
            <source>Email address</source>
            <translation>E-Mail-Adresse</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="111" />
            <source>Please enter a valid email address.</source>
            <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="116" />
            <source>Phone number</source>
            <translation>Telefonnummer</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="152" />
            <source>Add logo</source>
            <translation>Logo hinzufügen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="159" />
            <source>Delete logo</source>
            <translation>Logo löschen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="167" />
            <source>Select image</source>
            <translation>Bild wählen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="168" />
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="87" />
            <source>Projects</source>
            <translation>Projekte</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="135" />
            <source>Version %1 is available</source>
            <translation>Version %1 ist verfügbar</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="144" />
            <source>New map</source>
            <translation>Neue Karte</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="150" />
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="156" />
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="182" />
            <source>Demo datasets</source>
            <translation>Beispieldatensätze</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="236" />
            <source>All projects</source>
            <translation>Alle Projekte</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="267" />
            <source>Without group</source>
            <translation>Ohne Gruppe</translation>
        </message>
    </context>
    <context>
        <name>DashboardBackend</name>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>All projects</source>
            <translation>Alle Projekte</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Farms</source>
            <translation>Betriebe</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Clients</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Organizations</source>
            <translation>Organisationen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop types</source>
            <translation>Kulturarten</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop varieties</source>
            <translation>Sorten</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="91" />
            <source>(reversed)</source>
            <translation>(umgekehrt)</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="92" />
            <source>Sort by modification date</source>
            <translation>Nach Änderungsdatum sortieren</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="93" />
            <source>Sort by name</source>
            <translation>Nach Name sortieren</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="272" />
            <source>RGB example</source>
            <translation>RGB-Beispiel</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="273" />
            <source>Example dataset using S.O.D.A with eBee Plus</source>
            <translation>Beispieldatensatz S.O.D.A mit eBee Plus</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="275" />
            <source>Multispectral example</source>
            <translation>Multispektrales Beispiel</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="277" />
            <source>Example dataset using Alderwick with eBee Plus</source>
            <translation>Beispieldatensatz Alderwick mit eBee Plus</translation>
        </message>
    </context>
    <context>
        <name>DashboardSidebar</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="36" />
            <source>The file cannot be read.</source>
            <translation>Die Datei kann nicht gelesen werden.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="37" />
            <source>The file is not a valid camera parameters file.</source>
            <translation>Die Datei ist keine gültige Datei mit Kameraparametern.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="50" />
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="56" />
            <source>Camera parameters file</source>
            <translation>Datei mit Kameraparametern</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="64" />
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="80" />
            <source>Choose</source>
            <translation>Auswählen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="84" />
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="92" />
            <source>Language and region</source>
            <translation>Sprache und Region</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="94" />
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="96" />
            <source>Data storage folder</source>
            <translation>Speicherordner für Daten</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="98" />
            <source>Customize PDF report</source>
            <translation>PDF-Bericht anpassen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="100" />
            <source>Acknowledgements</source>
            <translation>Danksagungen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="113" />
            <source>Log out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="125" />
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="165" />
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="26" />
            <source>Knowledge base</source>
            <translation>Wissensdatenbank</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="27" />
            <source>Video tutorials</source>
            <translation>Video-Anleitungen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="28" />
            <source>Frequently asked questions</source>
            <translation>Häufig gestellte Fragen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="29" />
            <source>Community</source>
            <translation>Community</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="30" />
            <source>Webinars</source>
            <translation>Webinare</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="31" />
            <source>Contact support</source>
            <translation>Support kontaktieren</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="158" />
            <source>This build offers no help pages.</source>
            <translation>Diese Version bietet keine Hilfeseiten.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="202" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
    </context>
    <context>
        <name>DataStorageFolder</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="25" />
            <source>Data storage folder</source>
            <translation>Speicherordner für Daten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="40" />
            <source>The data storage folder cannot be used. Please choose another folder.</source>
            <translation>Der Speicherordner kann nicht verwendet werden. Bitte wählen Sie einen anderen Ordner.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="46" />
            <source>Choose folder</source>
            <translation>Ordner wählen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="53" />
            <source>Choose the data storage folder</source>
            <translation>Speicherordner für Daten wählen</translation>
        </message>
    </context>
    <context>
        <name>ExportAnnotationsOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="28" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Gezipptes Shapefile (*.zip)</translation>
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
            <translation>Ebene</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="73" />
            <source>%1 of %2 checked</source>
            <translation>%1 von %2 geprüft</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="79" />
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="86" />
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="119" />
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (gezippt)</translation>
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
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="116" />
            <source>No annotations to export.</source>
            <translation>Keine Anmerkungen zum Exportieren.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="141" />
            <source>Export annotations</source>
            <translation>Anmerkungen exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="49" />
            <source>Annotations</source>
            <translation>Anmerkungen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="55" />
            <source>Markers</source>
            <translation>Markierungen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="125" />
            <source>No markers to export.</source>
            <translation>Keine Markierungen zum Exportieren.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="150" />
            <source>Export markers</source>
            <translation>Markierungen exportieren</translation>
        </message>
    </context>
    <context>
        <name>ExportBoundariesOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="21" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Gezipptes Shapefile (*.zip)</translation>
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
            <translation>Alle</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="73" />
            <source>None in this project.</source>
            <translation>Keine in diesem Projekt.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="82" />
            <source>Boundaries</source>
            <translation>Grenzen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="88" />
            <source>Field boundaries</source>
            <translation>Feldgrenzen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="93" />
            <source>Obstacles</source>
            <translation>Hindernisse</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="98" />
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (gezippt)</translation>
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
            <translation>Attribute</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Name of each polygon</source>
            <translation>Name jedes Polygons</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Client, farm and field</source>
            <translation>Kunde, Betrieb und Feld</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="117" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="127" />
            <source>Export boundaries</source>
            <translation>Grenzen exportieren</translation>
        </message>
    </context>
    <context>
        <name>ExportCsvOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="45" />
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and marker statistics of the checked layers, as CSV files.</source>
            <translation>Statistik der Ebenen und Markierungen der angehakten Ebenen als CSV-Dateien.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and annotation statistics of the checked layers, as CSV files.</source>
            <translation>Statistik der Ebenen und Anmerkungen der angehakten Ebenen als CSV-Dateien.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="57" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="61" />
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="68" />
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The map has no elevation or index layer.</source>
            <translation>Die Karte hat keine Höhen- oder Indexebene.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The project has no elevation or index layer.</source>
            <translation>Das Projekt hat keine Höhen- oder Indexebene.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="112" />
            <source>Decimal separator</source>
            <translation>Dezimaltrennzeichen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Point (1.5)</source>
            <translation>Punkt (1.5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Comma (1,5)</source>
            <translation>Komma (1,5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="131" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="143" />
            <source>Export statistics into</source>
            <translation>Statistik exportieren nach</translation>
        </message>
        <message>
            <source>Tick the layers whose statistics to export.</source>
            <translation>Haken Sie die Ebenen an, deren Statistik exportiert werden soll.</translation>
        </message>
    </context>
    <context>
        <name>ExportCustomizedPdfToggle</name>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="46" />
            <source>Standard PDF</source>
            <translation>Standard-PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="56" />
            <source>Custom PDF</source>
            <translation>Eigenes PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="68" />
            <source>To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.</source>
            <translation>Für einen eigenen Bericht geben Sie Ihre Kontaktdaten auf der Startseite unter Einstellungen › PDF-Bericht anpassen ein.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersBackend</name>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="170" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="369" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Ein anderer Export läuft noch. Warten Sie, bis er fertig ist, oder brechen Sie ihn ab.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="217" />
            <source>No image layer is checked for export.</source>
            <translation>Keine Bildebene ist zum Export angehakt.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="226" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Der Ebenenname „%1“ kann nicht als Dateiname dienen.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="230" />
            <source>The file of the layer "%1" is missing.</source>
            <translation>Die Datei der Ebene „%1“ fehlt.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="243" />
            <source>The layer "%1" is not loaded.</source>
            <translation>Die Ebene „%1“ ist nicht geladen.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="276" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="290" />
            <source>The export folder may not lie in the storage's Data folder.</source>
            <translation>Der Exportordner darf nicht im Datenordner des Speichers liegen.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="311" />
            <source>The file %1 would replace a layer's own data.</source>
            <translation>Die Datei %1 würde die eigenen Daten einer Ebene ersetzen.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="387" />
            <source>The file %1 cannot be replaced: it is read-only or not a file.</source>
            <translation>Die Datei %1 kann nicht ersetzt werden: Sie ist schreibgeschützt oder keine Datei.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="395" />
            <source>Cannot write %1: %2</source>
            <translation>%1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="404" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="455" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="477" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="497" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="511" />
            <source>Could not write %1.</source>
            <translation>%1 konnte nicht geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersOptions</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="51" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="57" />
            <source>Select layers</source>
            <translation>Ebenen wählen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Visual</source>
            <translation>Visuell</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Orthomosaic</source>
            <translation>Orthomosaik</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no visual layer yet</source>
            <translation>Noch keine visuelle Ebene vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no orthomosaic yet</source>
            <translation>Noch kein Orthomosaik vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Elevation</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Surface Model</source>
            <translation>Oberflächenmodell</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no elevation layer yet</source>
            <translation>Noch keine Höhenebene vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no surface model yet</source>
            <translation>Noch kein Oberflächenmodell vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="76" />
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="100" />
            <source>Export settings</source>
            <translation>Exporteinstellungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="105" />
            <source>Overviews (image pyramids)</source>
            <translation>Übersichten (Bildpyramiden)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>No overviews</source>
            <translation>Keine Übersichten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>Embedded overviews</source>
            <translation>Eingebettete Übersichten</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="114" />
            <source>Image scale</source>
            <translation>Bildmaßstab</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="132" />
            <source>Total export size (approx.):</source>
            <translation>Gesamtgröße des Exports (ca.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="137" />
            <source>Calculating…</source>
            <translation>Wird berechnet…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="145" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="156" />
            <source>Export layers to</source>
            <translation>Ebenen exportieren nach</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersSelection</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportLayersSelection.qml" line="39" />
            <source>Include elevation</source>
            <translation>Höhe einbeziehen</translation>
        </message>
    </context>
    <context>
        <name>ExportMenu</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>There are no annotations yet</source>
            <translation>Noch keine Anmerkungen vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="63" />
            <source>There are no boundaries yet</source>
            <translation>Noch keine Grenzen vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="50" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="57" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="58" />
            <source>Annotations</source>
            <translation>Anmerkungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Boundaries</source>
            <translation>Grenzen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>Zones</source>
            <translation>Zonen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="64" />
            <source>CSV statistics</source>
            <translation>CSV-Statistik</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="65" />
            <source>Snapshot</source>
            <translation>Schnappschuss</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="66" />
            <source>PDF report</source>
            <translation>PDF-Bericht</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="67" />
            <source>Share to Brenmark</source>
            <translation>Auf Brenmark teilen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Markers</source>
            <translation>Markierungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>There are no markers yet</source>
            <translation>Noch keine Markierungen vorhanden</translation>
        </message>
    </context>
    <context>
        <name>ExportPdfOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="163" />
            <source>There are no markers yet</source>
            <translation>Noch keine Markierungen vorhanden</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="89" />
            <source>PDF report</source>
            <translation>PDF-Bericht</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="93" />
            <source>Select options</source>
            <translation>Optionen wählen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="110" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="130" />
            <source>Annotations of these colours</source>
            <translation>Anmerkungen dieser Farben</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="157" />
            <source>Include markers</source>
            <translation>Markierungen einbeziehen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="164" />
            <source>Include basemap</source>
            <translation>Grundkarte einbeziehen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="169" />
            <source>Paper size</source>
            <translation>Papierformat</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="182" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="193" />
            <source>Save PDF report</source>
            <translation>PDF-Bericht speichern</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="195" />
            <source>PDF document (*.pdf)</source>
            <translation>PDF-Dokument (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>ExportSnapshotOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="51" />
            <source>Snapshot</source>
            <translation>Schnappschuss</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="56" />
            <source>Extent</source>
            <translation>Ausdehnung</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="61" />
            <source>Current view</source>
            <translation>Aktuelle Ansicht</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="68" />
            <source>Full map</source>
            <translation>Ganze Karte</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="75" />
            <source>Quality</source>
            <translation>Qualität</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="85" />
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show markers</source>
            <translation>Markierungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show annotations</source>
            <translation>Anmerkungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="103" />
            <source>Show labels</source>
            <translation>Beschriftungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="111" />
            <source>Include basemap</source>
            <translation>Grundkarte einbeziehen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="119" />
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="121" />
            <source>Dimensions</source>
            <translation>Abmessungen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="123" />
            <source>File size</source>
            <translation>Dateigröße</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="130" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="141" />
            <source>Save snapshot</source>
            <translation>Schnappschuss speichern</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="143" />
            <source>PNG image (*.png)</source>
            <translation>PNG-Bild (*.png)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="144" />
            <source>JPEG image (*.jpeg *.jpg)</source>
            <translation>JPEG-Bild (*.jpeg *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>ExportZonationOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="21" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (gezippt)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="22" />
            <source>Shapefile (files)</source>
            <translation>Shapefile (Dateien)</translation>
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
            <translation>Zonen</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="73" />
            <source>The project has no zone layers yet.</source>
            <translation>Das Projekt hat noch keine Zonenebenen.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="76" />
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="88" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="98" />
            <source>Export zones into a folder</source>
            <translation>Zonen in einen Ordner exportieren</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <location filename="../../../core/services/overlay/qml/Workspace/Dialogs/FileDialog.qml" line="9" />
            <source>Choose a folder</source>
            <translation>Ordner auswählen</translation>
        </message>
    </context>
    <context>
        <name>GettingStarted</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="36" />
            <source>Getting started</source>
            <translation>Erste Schritte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="46" />
            <source>Create a map from your drone images: start with a new map and add the images of a flight.</source>
            <translation>Erstellen Sie eine Karte aus Ihren Drohnenbildern: Beginnen Sie mit einer neuen Karte und fügen Sie die Bilder eines Flugs hinzu.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="47" />
            <source>Create a project from your drone images: start with a new project and add the images of a flight.</source>
            <translation>Erstellen Sie ein Projekt aus Ihren Drohnenbildern: Beginnen Sie mit einem neuen Projekt und fügen Sie die Bilder eines Flugs hinzu.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New map</source>
            <translation>Neue Karte</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New project</source>
            <translation>Neues Projekt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="65" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>GlobalProgressBar</name>
        <message>
            <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ImportDetailsSidebar</name>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="37" />
            <source>JPEG images</source>
            <translation>JPEG-Bilder</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="38" />
            <source>Allowed images</source>
            <translation>Zulässige Bilder</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="135" />
            <source>Import details</source>
            <translation>Importdetails</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="164" />
            <source>We are sorry.</source>
            <translation>Das tut uns leid.</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="180" />
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="186" />
            <source>Image source</source>
            <translation>Bildquelle</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="199" />
            <source>Image file information</source>
            <translation>Angaben zur Bilddatei</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="205" />
            <source>Acquisition</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="212" />
            <source>Reflectance targets</source>
            <translation>Reflexionsziele</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="226" />
            <source>Add more images</source>
            <translation>Weitere Bilder hinzufügen</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="234" />
            <source>Import images</source>
            <translation>Bilder importieren</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="235" />
            <source>Import folder</source>
            <translation>Ordner importieren</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="276" />
            <source>Start processing</source>
            <translation>Verarbeitung starten</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="254" />
            <source>Discard images</source>
            <translation>Bilder verwerfen</translation>
        </message>
    </context>
    <context>
        <name>ImportGeoTiffBackend</name>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="220" />
            <source>Importing GeoTIFF…</source>
            <translation>GeoTIFF wird importiert…</translation>
        </message>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="345" />
            <source>Creating overviews…</source>
            <translation>Übersichten werden erstellt…</translation>
        </message>
    </context>
    <context>
        <name>ImportImages</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="53" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="107" />
            <source>Import folder</source>
            <translation>Ordner importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="54" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="131" />
            <source>Import orthomosaic</source>
            <translation>Orthomosaik importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="55" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="106" />
            <source>Import images</source>
            <translation>Bilder importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="91" />
            <source>Import files</source>
            <translation>Dateien importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="99" />
            <source>Import drone flight images to create a map</source>
            <translation>Importieren Sie Bilder eines Drohnenflugs, um eine Karte zu erstellen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="124" />
            <source>Open previously created orthomosaic</source>
            <translation>Zuvor erstelltes Orthomosaik öffnen</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorBackend</name>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="41" />
            <source>Invalid character</source>
            <translation>Ungültiges Zeichen</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="43" />
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="68" />
            <source>Invalid formula</source>
            <translation>Ungültige Formel</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="50" />
            <source>Syntax error</source>
            <translation>Syntaxfehler</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="52" />
            <source>Missing brackets</source>
            <translation>Fehlende Klammern</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="55" />
            <source>Incorrect brackets</source>
            <translation>Falsche Klammern</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="57" />
            <source>Incorrect argument count</source>
            <translation>Falsche Anzahl Argumente</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="59" />
            <source>Unexpected symbol</source>
            <translation>Unerwartetes Zeichen</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="61" />
            <source>Variable not available</source>
            <translation>Variable nicht verfügbar</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="63" />
            <source>Formula too long</source>
            <translation>Formel zu lang</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="65" />
            <source>Too many nested brackets</source>
            <translation>Zu viele verschachtelte Klammern</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="209" />
            <source>Saving Custom Index…</source>
            <translation>Eigener Index wird gespeichert…</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="109" />
            <source>Custom index</source>
            <translation>Eigener Index</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="114" />
            <source>Source layer</source>
            <translation>Quellebene</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="130" />
            <source>Bands: %1</source>
            <translation>Bänder: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="133" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="138" />
            <source>Index name</source>
            <translation>Name des Index</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="143" />
            <source>Formula</source>
            <translation>Formel</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="183" />
            <source>%1 at character %2</source>
            <translation>%1 bei Zeichen %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="211" />
            <source>A stored index already has this name with another formula.</source>
            <translation>Ein gespeicherter Index trägt diesen Namen bereits mit einer anderen Formel.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="215" />
            <source>Stored formulas</source>
            <translation>Gespeicherte Formeln</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="241" />
            <source>Delete this formula</source>
            <translation>Diese Formel löschen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="251" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="258" />
            <source>Generate</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="267" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview: %1</source>
            <translation>Vorschau: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexGenerator</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="32" />
            <source>near-infrared and blue</source>
            <translation>Nahinfrarot und Blau</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="33" />
            <source>near-infrared and green</source>
            <translation>Nahinfrarot und Grün</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="34" />
            <source>near-infrared, red edge and red</source>
            <translation>Nahinfrarot, Red Edge und Rot</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="38" />
            <source>near-infrared, red and green</source>
            <translation>Nahinfrarot, Rot und Grün</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="36" />
            <source>near-infrared and red edge</source>
            <translation>Nahinfrarot und Red Edge</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="37" />
            <source>near-infrared and red</source>
            <translation>Nahinfrarot und Rot</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="39" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="41" />
            <source>red, green and blue</source>
            <translation>Rot, Grün und Blau</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="40" />
            <source>thermal infrared</source>
            <translation>Thermisches Infrarot</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="70" />
            <source>Indices</source>
            <translation>Indizes</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="75" />
            <source>Source layer</source>
            <translation>Quellebene</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="91" />
            <source>No layer of this project has two bands or more. Indices are made from an orthomosaic's colour or multispectral bands.</source>
            <translation>Keine Ebene dieses Projekts hat zwei oder mehr Bänder. Indizes entstehen aus den Farb- oder Multispektralbändern eines Orthomosaiks.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="96" />
            <source>Indices to make</source>
            <translation>Zu erstellende Indizes</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="129" />
            <source>Not offered, the layer lacks the bands they need: %1.</source>
            <translation>Nicht angeboten, der Ebene fehlen die nötigen Bänder: %1.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="148" />
            <source>Generate %1 indices</source>
            <translation>%1 Indizes erstellen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="149" />
            <source>Generate</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="159" />
            <source>Custom formula…</source>
            <translation>Eigene Formel…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="48" />
            <source>Thermal</source>
            <translation>Thermisch</translation>
        </message>
    </context>
    <context>
        <name>IndexGeneratorBackend</name>
        <message>
            <location filename="../../../core/services/indexgenerator/IndexGeneratorBackend.cpp" line="127" />
            <source>Generating Indices…</source>
            <translation>Indizes werden erstellt…</translation>
        </message>
    </context>
    <context>
        <name>IndexService</name>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="246" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere.</source>
            <translation>Die Formel ergibt auf keinem Pixel der Ebene einen Wert, etwa weil sie überall durch null teilt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="294" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere. No layer was made.</source>
            <translation>Die Formel ergibt auf keinem Pixel der Ebene einen Wert, etwa weil sie überall durch null teilt. Es wurde keine Ebene erstellt.</translation>
        </message>
    </context>
    <context>
        <name>LanguageAndRegion</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="22" />
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="34" />
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="47" />
            <source>The language changes when you leave this page.</source>
            <translation>Die Sprache wechselt, wenn Sie diese Seite verlassen.</translation>
        </message>
    </context>
    <context>
        <name>LayerStatistics</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="42" />
            <source>Computing…</source>
            <translation>Wird berechnet…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Whole layer</source>
            <translation>Ganze Ebene</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Covered ground</source>
            <translation>Bedeckte Fläche</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="59" />
            <source>Shown in color</source>
            <translation>Farbig gezeigt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="78" />
            <source>Mean</source>
            <translation>Mittelwert</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="84" />
            <source>Standard deviation</source>
            <translation>Standardabweichung</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="90" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
    </context>
    <context>
        <name>LayerVisualSettings</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="56" />
            <source>Type a number for both ends of the range.</source>
            <translation>Geben Sie für beide Enden des Bereichs eine Zahl ein.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="58" />
            <source>The minimum must be below the maximum.</source>
            <translation>Das Minimum muss unter dem Maximum liegen.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="60" />
            <source>The range must lie between %1 and %2.</source>
            <translation>Der Bereich muss zwischen %1 und %2 liegen.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="91" />
            <source>Color map</source>
            <translation>Farbskala</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="120" />
            <source>Range (%1)</source>
            <translation>Bereich (%1)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="121" />
            <source>Range</source>
            <translation>Bereich</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="157" />
            <source>Hide values outside the range</source>
            <translation>Werte außerhalb des Bereichs ausblenden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="167" />
            <source>Equalize the histogram</source>
            <translation>Histogramm ausgleichen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="177" />
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>Localization</name>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="35" />
            <source>Language and units</source>
            <translation>Sprache und Einheiten</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="43" />
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="58" />
            <source>Country</source>
            <translation>Land</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="73" />
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Metric</source>
            <translation>Metrisch</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Imperial</source>
            <translation>Angloamerikanisch</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="94" />
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="101" />
            <source>Log out</source>
            <translation>Abmelden</translation>
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <location filename="../../../login/qml/Login.qml" line="59" />
            <source>Sign in to your account</source>
            <translation>Melden Sie sich bei Ihrem Konto an</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="67" />
            <source>E-mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="77" />
            <source>name@example.com</source>
            <translation>name@beispiel.de</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="87" />
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="108" />
            <source>Log in</source>
            <translation>Anmelden</translation>
        </message>
    </context>
    <context>
        <name>MapBoundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="205" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="217" />
            <source>Add part</source>
            <translation>Teil hinzufügen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="225" />
            <source>Add hole</source>
            <translation>Loch hinzufügen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove hole</source>
            <translation>Loch entfernen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove part</source>
            <translation>Teil entfernen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="240" />
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>MapService</name>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="146" />
            <source>Please enter a valid basemap URL</source>
            <translation>Bitte geben Sie eine gültige URL der Grundkarte ein</translation>
        </message>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="148" />
            <source>'%1' not supported</source>
            <translation>„%1“ wird nicht unterstützt</translation>
        </message>
    </context>
    <context>
        <name>MeasurementMapOverlay</name>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="89" />
            <source>Distance</source>
            <translation>Strecke</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="91" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="120" />
            <source>Click on the map to outline an area</source>
            <translation>Klicken Sie auf die Karte, um eine Fläche zu umreißen</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="121" />
            <source>Click on the map to measure a distance</source>
            <translation>Klicken Sie auf die Karte, um eine Strecke zu messen</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="125" />
            <source>Area: %1</source>
            <translation>Fläche: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="126" />
            <source>Distance: %1</source>
            <translation>Strecke: %1</translation>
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
            <translation>%1 × %2 Pixel</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="356" />
            <source>Length</source>
            <translation>Länge</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="360" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="372" />
            <source>Location</source>
            <translation>Ort</translation>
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
            <translation>Löschen fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36" />
            <source>Cannot remove map '%1'.</source>
            <translation>Die Karte „%1“ kann nicht entfernt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37" />
            <source>Cannot remove project '%1'.</source>
            <translation>Das Projekt „%1“ kann nicht entfernt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40" />
            <source>Cannot remove: '%1'.</source>
            <translation>Kann nicht entfernt werden: „%1“.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43" />
            <source>Cannot remove the following map files: %1</source>
            <translation>Folgende Kartendateien können nicht entfernt werden: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44" />
            <source>Cannot remove the following project files: %1</source>
            <translation>Folgende Projektdateien können nicht entfernt werden: %1</translation>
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
            <translation>Fehler beim Laden der Datei</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51" />
            <source>Cannot load the GeoTIFF file '%1'.</source>
            <translation>Die GeoTIFF-Datei „%1“ kann nicht geladen werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52" />
            <source>The map will now be discarded.</source>
            <translation>Die Karte wird nun verworfen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264" />
            <source>Do you want to save the log files (needed for further analysis by support)?</source>
            <translation>Möchten Sie die Protokolldateien speichern (der Support braucht sie für die weitere Analyse)?</translation>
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
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58" />
            <source>Could not save boundary '%1'.</source>
            <translation>Die Grenze „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60" />
            <source>Boundary error</source>
            <translation>Grenzfehler</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61" />
            <source>Failed to add a new boundary</source>
            <translation>Neue Grenze konnte nicht hinzugefügt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64" />
            <source>Cannot load the file '%1'.</source>
            <translation>Die Datei „%1“ kann nicht geladen werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70" />
            <source>Failed to stitch images</source>
            <translation>Bilder konnten nicht zusammengefügt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67" />
            <source>An error occurred while stitching the images.</source>
            <translation>Beim Zusammenfügen der Bilder ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71" />
            <source>An error occurred while stitching the images. The map will now be discarded.</source>
            <translation>Beim Zusammenfügen der Bilder ist ein Fehler aufgetreten. Die Karte wird nun verworfen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="754" />
            <source>Failed to export</source>
            <translation>Export fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="376" />
            <source>An error occurred while exporting.</source>
            <translation>Beim Exportieren ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80" />
            <source>Failed to trim layers</source>
            <translation>Ebenen konnten nicht zugeschnitten werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81" />
            <source>One or more layers could not be trimmed.</source>
            <translation>Eine oder mehrere Ebenen konnten nicht zugeschnitten werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83" />
            <source>Index generation failed</source>
            <translation>Indexerstellung fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84" />
            <source>One or more indices could not be generated.</source>
            <translation>Ein oder mehrere Indizes konnten nicht erstellt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87" />
            <source>To access this map please download and install the latest version of %1.</source>
            <translation>Um diese Karte zu öffnen, laden und installieren Sie bitte die neueste Version von %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90" />
            <source>To access this project please download and install the latest version of %1.</source>
            <translation>Um dieses Projekt zu öffnen, laden und installieren Sie bitte die neueste Version von %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94" />
            <source>Failed to create folders</source>
            <translation>Ordner konnten nicht angelegt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95" />
            <source>Could not create required application folders.</source>
            <translation>Die benötigten Anwendungsordner konnten nicht angelegt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97" />
            <source>Interacting with maps will not be possible.</source>
            <translation>Das Arbeiten mit Karten ist nicht möglich.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98" />
            <source>Interacting with projects will not be possible.</source>
            <translation>Das Arbeiten mit Projekten ist nicht möglich.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100" />
            <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
            <translation>Bitte stellen Sie sicher, dass Sie Schreibrechte im Speicherordner haben, oder ändern Sie den Speicherordner in den Einstellungen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104" />
            <source>Confirm to cancel download</source>
            <translation>Abbruch des Downloads bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105" />
            <source>Stop downloading and leave the satellite data tool?</source>
            <translation>Download beenden und das Satellitendaten-Werkzeug verlassen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108" />
            <source>Failed to compute zonation</source>
            <translation>Zonierung konnte nicht berechnet werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109" />
            <source>Zonation for layer '%1' could not be computed.</source>
            <translation>Die Zonierung der Ebene „%1“ konnte nicht berechnet werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113" />
            <source>The markers have an invalid format.</source>
            <translation>Die Markierungen haben ein ungültiges Format.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114" />
            <source>The annotations have an invalid format.</source>
            <translation>Die Anmerkungen haben ein ungültiges Format.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117" />
            <source>File '%1' does not contain any supported geometry.</source>
            <translation>Die Datei „%1“ enthält keine unterstützte Geometrie.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120" />
            <source>Map database in folder '%1' could not be opened.</source>
            <translation>Die Kartendatenbank im Ordner „%1“ konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122" />
            <source>Project database in folder '%1' could not be opened.</source>
            <translation>Die Projektdatenbank im Ordner „%1“ konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125" />
            <source>Satellite download limit reached</source>
            <translation>Limit für Satellitendownloads erreicht</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126" />
            <source>You have reached your monthly satellite data download limit. Please contact support.</source>
            <translation>Sie haben Ihr monatliches Limit für Satellitendaten erreicht. Bitte wenden Sie sich an den Support.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131" />
            <source>Could not save obstacle '%1'.</source>
            <translation>Das Hindernis „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133" />
            <source>Obstacle error</source>
            <translation>Hindernisfehler</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134" />
            <source>Failed to add a new obstacle</source>
            <translation>Neues Hindernis konnte nicht hinzugefügt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136" />
            <source>Map database in folder '%1' could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
            <translation>Die Kartendatenbank im Ordner „%1“ konnte nicht geschlossen werden; Karten öffnen sich womöglich nicht richtig. Bitte schließen Sie die Anwendung und öffnen Sie sie erneut.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139" />
            <source>Project database in folder '%1' could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
            <translation>Die Projektdatenbank im Ordner „%1“ konnte nicht geschlossen werden; Projekte öffnen sich womöglich nicht richtig. Bitte schließen Sie die Anwendung und öffnen Sie sie erneut.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145" />
            <source>The boundaries have an invalid format.</source>
            <translation>Die Grenzen haben ein ungültiges Format.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148" />
            <source>The obstacles have an invalid format.</source>
            <translation>Die Hindernisse haben ein ungültiges Format.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150" />
            <source>Failed to find folder</source>
            <translation>Ordner nicht gefunden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151" />
            <source>Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified in the settings menu is accessible.</source>
            <translation>Der Speicherordner wurde nicht gefunden. Bitte stellen Sie sicher, dass der in den Einstellungen angegebene „Speicherordner für Daten“ erreichbar ist.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155" />
            <source>Root folder selected</source>
            <translation>Stammordner gewählt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156" />
            <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was '%1').</source>
            <translation>Der Stammordner eines Laufwerks kann nicht als Speicherordner dienen (gewählt war „%1“).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="761" />
            <source>Import failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161" />
            <source>Map '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Die Karte „%1“ konnte wegen zu wenig Speicherplatz auf dem Gerät nicht importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164" />
            <source>Project '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Das Projekt „%1“ konnte wegen zu wenig Speicherplatz auf dem Gerät nicht importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169" />
            <source>Map '%1' already exists and will not be imported, please use the existing map.</source>
            <translation>Die Karte „%1“ existiert bereits und wird nicht importiert; bitte verwenden Sie die vorhandene Karte.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172" />
            <source>Project '%1' already exists and will not be imported, please use the existing project.</source>
            <translation>Das Projekt „%1“ existiert bereits und wird nicht importiert; bitte verwenden Sie das vorhandene Projekt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308" />
            <source>Migration failed</source>
            <translation>Migration fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177" />
            <source>Project '%1' already exists and will not be migrated, please use the existing project.</source>
            <translation>Das Projekt „%1“ existiert bereits und wird nicht migriert; bitte verwenden Sie das vorhandene Projekt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182" />
            <source>Map '%1' had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
            <translation>Beim Import des Inhalts der Karte „%1“ traten Fehler auf. Bitte prüfen Sie, ob die Karte bereits unter einem anderen Namen importiert wurde.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185" />
            <source>Project '%1' had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
            <translation>Beim Import des Inhalts des Projekts „%1“ traten Fehler auf. Bitte prüfen Sie, ob das Projekt bereits unter einem anderen Namen importiert wurde.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191" />
            <source>An error occurred while exporting the map.</source>
            <translation>Beim Exportieren der Karte ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192" />
            <source>An error occurred while exporting the project.</source>
            <translation>Beim Exportieren des Projekts ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195" />
            <source>Failed to rename map '%1' to '%2'.</source>
            <translation>Die Karte „%1“ konnte nicht in „%2“ umbenannt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196" />
            <source>Failed to rename project '%1' to '%2'.</source>
            <translation>Das Projekt „%1“ konnte nicht in „%2“ umbenannt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199" />
            <source>Failed to save map description: %1</source>
            <translation>Die Beschreibung der Karte konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200" />
            <source>Failed to save project description: %1</source>
            <translation>Die Beschreibung des Projekts konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202" />
            <source>Failed to add attachment</source>
            <translation>Anhang konnte nicht hinzugefügt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203" />
            <source>Annotation attachment '%1' could not be added.</source>
            <translation>Der Anhang „%1“ konnte der Anmerkung nicht hinzugefügt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206" />
            <source>Holes are not supported in Brenmark</source>
            <translation>Brenmark unterstützt keine Löcher</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207" />
            <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
            <translation>Die gewählten Anmerkungen enthalten mindestens ein Loch. Brenmark unterstützt derzeit keine Löcher; sie werden beim Hochladen entfernt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212" />
            <source>Cannot load old data</source>
            <translation>Alte Daten können nicht geladen werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213" />
            <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
            <translation>Diese Version von %1 kann keine Daten laden, die mit Versionen vor %2 erstellt wurden. Um auf Ihre alten Daten zuzugreifen, deinstallieren Sie diese Version von %1 und installieren Sie Version %3. Wenden Sie sich an den Support, wenn Sie ein Installationsprogramm dieser Version brauchen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219" />
            <source>Copy and create single polygons</source>
            <translation>Kopieren und einzelne Polygone erstellen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220" />
            <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
            <translation>Beim Erstellen einzelner Polygone werden Anhänge und Beschreibung nicht kopiert. Das ursprüngliche Polygon bleibt unverändert.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224" />
            <source>Exceeded recommended image size</source>
            <translation>Empfohlene Bildgröße überschritten</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225" />
            <source>A square image with file size not larger than 1MB is recommended.</source>
            <translation>Empfohlen wird ein quadratisches Bild mit höchstens 1 MB Dateigröße.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230" />
            <source>Failed to save custom PDF logo file, please try again.</source>
            <translation>Die Logodatei des eigenen PDFs konnte nicht gespeichert werden, bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234" />
            <source>Failed to save custom PDF data, please try again.</source>
            <translation>Die Daten des eigenen PDFs konnten nicht gespeichert werden, bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237" />
            <source>Please try again in a moment</source>
            <translation>Bitte versuchen Sie es gleich noch einmal</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238" />
            <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
            <translation>Leider sind die Satellitenserver derzeit überlastet. Bitte warten Sie mindestens 2 Minuten und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242" />
            <source>Log file error</source>
            <translation>Fehler bei den Protokolldateien</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243" />
            <source>Failed to gather %n log file(s).</source>
            <translation>
                <numerusform>%n Protokolldatei konnte nicht gesammelt werden.</numerusform>
                <numerusform>%n Protokolldateien konnten nicht gesammelt werden.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="450" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="695" />
            <source>Confirm to discard changes</source>
            <translation>Verwerfen der Änderungen bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246" />
            <source>Are you sure you want to discard the changes for this obstacle?</source>
            <translation>Möchten Sie die Änderungen an diesem Hindernis wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250" />
            <source>Unable to detect sufficient disk space</source>
            <translation>Ausreichender Speicherplatz nicht feststellbar</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251" />
            <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
            <translation>Vorsicht: Im gewählten Ordner ist möglicherweise nicht genug Speicherplatz, das Speichern kann unerwartet fehlschlagen. Bitte prüfen Sie Speicherplatz und Schreibrechte oder wählen Sie einen anderen Ordner.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258" />
            <source>%n project(s) failed to remove farm '%1'.</source>
            <translation>
                <numerusform>Bei %n Projekt konnte der Betrieb „%1“ nicht entfernt werden.</numerusform>
                <numerusform>Bei %n Projekten konnte der Betrieb „%1“ nicht entfernt werden.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261" />
            <source>An error occurred while creating the map '%1', it will now be discarded.</source>
            <translation>Beim Erstellen der Karte „%1“ ist ein Fehler aufgetreten; sie wird nun verworfen.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269" />
            <source>%n project(s) failed to remove client '%1'.</source>
            <translation>
                <numerusform>Bei %n Projekt konnte der Kunde „%1“ nicht entfernt werden.</numerusform>
                <numerusform>Bei %n Projekten konnte der Kunde „%1“ nicht entfernt werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273" />
            <source>%n project(s) failed to remove organization '%1'.</source>
            <translation>
                <numerusform>Bei %n Projekt konnte die Organisation „%1“ nicht entfernt werden.</numerusform>
                <numerusform>Bei %n Projekten konnte die Organisation „%1“ nicht entfernt werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277" />
            <source>%n project(s) failed to remove crop type '%1'.</source>
            <translation>
                <numerusform>Bei %n Projekt konnte die Kulturart „%1“ nicht entfernt werden.</numerusform>
                <numerusform>Bei %n Projekten konnte die Kulturart „%1“ nicht entfernt werden.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281" />
            <source>%n project(s) failed to remove crop variety '%1'.</source>
            <translation>
                <numerusform>Bei %n Projekt konnte die Sorte „%1“ nicht entfernt werden.</numerusform>
                <numerusform>Bei %n Projekten konnte die Sorte „%1“ nicht entfernt werden.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296" />
            <source>Failed to set project group</source>
            <translation>Projektgruppe konnte nicht gesetzt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285" />
            <source>Failed to set the farm to '%1'.</source>
            <translation>Der Betrieb konnte nicht auf „%1“ gesetzt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288" />
            <source>Failed to set the client to '%1'.</source>
            <translation>Der Kunde konnte nicht auf „%1“ gesetzt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291" />
            <source>Failed to set the organization to '%1'.</source>
            <translation>Die Organisation konnte nicht auf „%1“ gesetzt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294" />
            <source>Failed to set the crop type to '%1'.</source>
            <translation>Die Kulturart konnte nicht auf „%1“ gesetzt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297" />
            <source>Failed to set the crop variety to '%1'.</source>
            <translation>Die Sorte konnte nicht auf „%1“ gesetzt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299" />
            <source>Satellite data import failed</source>
            <translation>Import der Satellitendaten fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300" />
            <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
            <translation>Der Import der Satellitendaten ist wegen Problemen beim Anbieter der Satellitendaten fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304" />
            <source>Layer creation failed</source>
            <translation>Ebene konnte nicht erstellt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305" />
            <source>The creation of layers from the days you selected failed.</source>
            <translation>Das Erstellen der Ebenen aus den gewählten Tagen ist fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309" />
            <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
            <translation>Die Projekte wurden migriert, eine oder mehrere Projektgruppen jedoch nicht. Bitte prüfen Sie die Gruppen; womöglich müssen Sie sie von Hand neu setzen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315" />
            <source>Failed to import images with GPS information as markers.</source>
            <translation>Bilder mit GPS-Angaben konnten nicht als Markierungen importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317" />
            <source>Failed to import images with GPS information as annotations.</source>
            <translation>Bilder mit GPS-Angaben konnten nicht als Anmerkungen importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="439" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="563" />
            <source>Warning loading file</source>
            <translation>Warnung beim Laden der Datei</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321" />
            <source>Failed to import one or more images with GPS information as markers.</source>
            <translation>Ein oder mehrere Bilder mit GPS-Angaben konnten nicht als Markierungen importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324" />
            <source>Failed to import one or more images with GPS information as annotations.</source>
            <translation>Ein oder mehrere Bilder mit GPS-Angaben konnten nicht als Anmerkungen importiert werden.</translation>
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
            <translation>Wenig Speicherplatz</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329" />
            <source>Low storage space detected for creating the temporary files.</source>
            <translation>Für die temporären Dateien ist wenig Speicherplatz frei.</translation>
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
            <translation>Es scheinen nur noch %1 Speicherplatz frei zu sein.</translation>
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
            <translation>Trotzdem fortfahren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335" />
            <source>Failed to generate preview</source>
            <translation>Vorschau konnte nicht erstellt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336" />
            <source>An error occurred while generating the index preview.</source>
            <translation>Beim Erstellen der Indexvorschau ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340" />
            <source>An error occurred while saving the custom index.</source>
            <translation>Beim Speichern des eigenen Index ist ein Fehler aufgetreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344" />
            <source>Could not save layer '%1'.</source>
            <translation>Die Ebene „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347" />
            <source>Could not save map '%1'.</source>
            <translation>Die Karte „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348" />
            <source>Could not save project '%1'.</source>
            <translation>Das Projekt „%1“ konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350" />
            <source>Invalid area</source>
            <translation>Ungültige Fläche</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351" />
            <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
            <translation>Dies ist keine gültige Fläche. Bitte ändern Sie sie so, dass sich keine Linien kreuzen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355" />
            <source>Application already running</source>
            <translation>Anwendung läuft bereits</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356" />
            <source>'%1' is already open, please close the current session to open a new session.</source>
            <translation>„%1“ ist bereits geöffnet. Bitte schließen Sie die aktuelle Sitzung, um eine neue zu öffnen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360" />
            <source>Upload failed</source>
            <translation>Hochladen fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361" />
            <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
            <translation>Beim Hochladen zu Brenmark ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut. Besteht das Problem weiter, wenden Sie sich bitte an den Support.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365" />
            <source>Project quota allowance exceeded</source>
            <translation>Projektkontingent überschritten</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366" />
            <source>The maximum number of projects uploaded to Brenmark has been reached. Please contact support.</source>
            <translation>Die Höchstzahl der zu Brenmark hochgeladenen Projekte ist erreicht. Bitte wenden Sie sich an den Support.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370" />
            <source>Cancelation not possible</source>
            <translation>Abbrechen nicht möglich</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371" />
            <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
            <translation>Die hochgeladenen Ebenen werden auf Brenmark bereits verarbeitet. Bitte verwalten Sie Ihr Projekt direkt auf Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375" />
            <source>Failed to export all items</source>
            <translation>Nicht alle Elemente konnten exportiert werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="377" />
            <source>One or more items might be missing.</source>
            <translation>Ein oder mehrere Elemente fehlen womöglich.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380" />
            <source>File '%1' contains geometry which is not supported and will not be displayed.</source>
            <translation>Die Datei „%1“ enthält Geometrie, die nicht unterstützt wird und nicht angezeigt wird.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="384" />
            <source>Cannot load map because it is not a %1 map.</source>
            <translation>Die Karte kann nicht geladen werden, da sie keine %1-Karte ist.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="385" />
            <source>Cannot load project because it is not a %1 project.</source>
            <translation>Das Projekt kann nicht geladen werden, da es kein %1-Projekt ist.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388" />
            <source>%n layer(s) or boundary(s) could not be loaded.</source>
            <translation>
                <numerusform>%n Ebene oder Grenze konnte nicht geladen werden.</numerusform>
                <numerusform>%n Ebenen oder Grenzen konnten nicht geladen werden.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="391" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411" />
            <source>Failed to log in</source>
            <translation>Anmeldung fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412" />
            <source>Could not log in.</source>
            <translation>Anmeldung fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393" />
            <source>There was a problem retrieving your account information from the server.</source>
            <translation>Ihre Kontodaten konnten nicht vom Server abgerufen werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="399" />
            <source>Please verify your email to confirm your account.</source>
            <translation>Bitte bestätigen Sie Ihre E-Mail-Adresse, um Ihr Konto zu bestätigen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402" />
            <source>Failed to send verification email</source>
            <translation>Bestätigungs-E-Mail konnte nicht gesendet werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403" />
            <source>Could not send verification email. Please check your email and network connection.</source>
            <translation>Die Bestätigungs-E-Mail konnte nicht gesendet werden. Bitte prüfen Sie Ihre E-Mail-Adresse und die Netzwerkverbindung.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="409" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="421" />
            <source>There was a network issue.</source>
            <translation>Es gab ein Netzwerkproblem.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="413" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425" />
            <source>Unable to establish a secure connection.</source>
            <translation>Es konnte keine sichere Verbindung aufgebaut werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="427" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430" />
            <source>Failed to authenticate</source>
            <translation>Anmeldung fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="424" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="428" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431" />
            <source>Could not authenticate.</source>
            <translation>Anmeldung nicht möglich.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="417" />
            <source>Invalid e-mail and password combination.</source>
            <translation>E-Mail-Adresse und Passwort passen nicht zusammen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="432" />
            <source>No cloud service is configured in this build.</source>
            <translation>In diesem Build ist kein Clouddienst eingerichtet.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="435" />
            <source>Failed to log out</source>
            <translation>Abmeldung fehlgeschlagen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436" />
            <source>Log out failed. Check your network connection.</source>
            <translation>Abmelden fehlgeschlagen. Prüfen Sie Ihre Netzwerkverbindung.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440" />
            <source>One or more markers could not be loaded.</source>
            <translation>Eine oder mehrere Markierungen konnten nicht geladen werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441" />
            <source>One or more annotations could not be loaded.</source>
            <translation>Eine oder mehrere Anmerkungen konnten nicht geladen werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444" />
            <source>Are you sure you want to cancel the upload?</source>
            <translation>Möchten Sie das Hochladen wirklich abbrechen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446" />
            <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
            <translation>Möchten Sie das Hochladen wirklich abbrechen und alle hochgeladenen Daten verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="451" />
            <source>Are you sure you want to discard the changes for this boundary?</source>
            <translation>Möchten Sie die Änderungen an dieser Grenze wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454" />
            <source>Confirm to duplicate all area annotations onto boundaries</source>
            <translation>Duplizieren aller Flächenanmerkungen auf Grenzen bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="456" />
            <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
            <translation>Nur Flächenanmerkungen können dupliziert werden. Anhänge, Beschreibungen, Punkt- und Linienanmerkungen werden verworfen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459" />
            <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
            <translation>Möchten Sie wirklich alle Flächenanmerkungen auf die Grenzebene duplizieren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="463" />
            <source>Some boundaries are hidden</source>
            <translation>Einige Grenzen sind ausgeblendet</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464" />
            <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
            <translation>Einige Grenzen sind für den Download von Satellitendaten zu klein oder zu groß. Sie wurden aus der Liste der verfügbaren Grenzen entfernt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="470" />
            <source>Importing the orthomosaic needs %1 of storage space.</source>
            <translation>Der Import des Orthomosaiks braucht %1 Speicherplatz.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="472" />
            <source>Importing the GeoTIFF needs %1 of storage space.</source>
            <translation>Der Import des GeoTIFFs braucht %1 Speicherplatz.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="474" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="483" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492" />
            <source>It seems that there is only %2 of available space left.</source>
            <translation>Es scheinen nur noch %2 Speicherplatz frei zu sein.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479" />
            <source>Exporting the map needs %1 of storage space.</source>
            <translation>Der Export der Karte braucht %1 Speicherplatz.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="481" />
            <source>Exporting the project needs %1 of storage space.</source>
            <translation>Der Export des Projekts braucht %1 Speicherplatz.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490" />
            <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
            <translation>Der Export der GeoTIFFs braucht %1 Speicherplatz.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497" />
            <source>Low storage space detected for trimming.</source>
            <translation>Für das Zuschneiden ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="503" />
            <source>Low storage space detected for generating indices.</source>
            <translation>Für das Erstellen der Indizes ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="510" />
            <source>Low storage space detected for saving custom index.</source>
            <translation>Für das Speichern des eigenen Index ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="516" />
            <source>Confirm to duplicate all annotations on this layer</source>
            <translation>Duplizieren aller Anmerkungen dieser Ebene bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="518" />
            <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
            <translation>Möchten Sie wirklich alle Anmerkungen und ihre Anhänge auf dieser Ebene duplizieren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="523" />
            <source>Low storage space detected for image processing.</source>
            <translation>Für die Bildverarbeitung ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="530" />
            <source>Low storage space detected for overviews generation.</source>
            <translation>Für das Erstellen der Übersichten ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="537" />
            <source>Low storage space detected for rendering the zonation.</source>
            <translation>Für das Zeichnen der Zonierung ist wenig Speicherplatz frei.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="543" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="557" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="741" />
            <source>Failed to generate overviews</source>
            <translation>Übersichten konnten nicht erstellt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="544" />
            <source>Overviews could not be generated.</source>
            <translation>Übersichten konnten nicht erstellt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="545" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559" />
            <source>Without the overviews you will not be able to see any image on the map.</source>
            <translation>Ohne die Übersichten sehen Sie kein Bild auf der Karte.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548" />
            <source>Did you run out of disk space?</source>
            <translation>Ist der Speicherplatz ausgegangen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="550" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586" />
            <source>Hole removed</source>
            <translation>Loch entfernt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="551" />
            <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
            <translation>Die gewählte Grenze enthält mindestens ein Loch, das für den Download der Satellitendaten entfernt wurde. Schneiden Sie die entstandenen Ebenen zu, wenn Sie die Lochfläche aus den Daten entfernen möchten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="558" />
            <source>Generating the overviews was cancelled.</source>
            <translation>Das Erstellen der Übersichten wurde abgebrochen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="564" />
            <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
            <translation>MultiPolygone und MultiLineStrings werden noch nicht unterstützt. Aus jedem MultiPolygon oder MultiLineString wurde nur das erste Polygon bzw. der erste LineString importiert.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569" />
            <source>Missing data</source>
            <translation>Fehlende Daten</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570" />
            <source>The selected item has missing data.</source>
            <translation>Beim gewählten Element fehlen Daten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="571" />
            <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
            <translation>Bitte wählen Sie den richtigen Speicherordner (Einstellungen &gt; Speicherordner für Daten).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="575" />
            <source>Unsupported attachment type</source>
            <translation>Nicht unterstützter Anhangstyp</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576" />
            <source>The file type '*.%1' of the selected attachment is unsupported.</source>
            <translation>Der Dateityp „*.%1“ des gewählten Anhangs wird nicht unterstützt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="579" />
            <source>Please choose a weather condition</source>
            <translation>Bitte wählen Sie das Wetter</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580" />
            <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
            <translation>Für eine genauere radiometrische Korrektur sollte das Wetter während des Flugs angegeben werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="583" />
            <source>If weather conditions are unknown, leave unselected.</source>
            <translation>Ist das Wetter unbekannt, lassen Sie die Auswahl leer.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="587" />
            <source>At least one hole was removed when creating the obstacle.</source>
            <translation>Beim Erstellen des Hindernisses wurde mindestens ein Loch entfernt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="590" />
            <source>Graphics configuration not supported</source>
            <translation>Grafikkonfiguration wird nicht unterstützt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591" />
            <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
            <translation>Veralteter Grafikkartentreiber erkannt (Grafikkarte: %1, Renderer: %2, Treiberversion: %3). Bitte schließen Sie %4 und aktualisieren Sie den Grafikkartentreiber. Andernfalls können Probleme auftreten.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596" />
            <source>Are you sure you want to discard this unsaved map?</source>
            <translation>Möchten Sie diese ungespeicherte Karte wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598" />
            <source>Are you sure you want to discard this unsaved project?</source>
            <translation>Möchten Sie dieses ungespeicherte Projekt wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="601" />
            <source>Confirm to discard boundary</source>
            <translation>Verwerfen der Grenze bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602" />
            <source>Are you sure you want to discard this unsaved boundary?</source>
            <translation>Möchten Sie diese ungespeicherte Grenze wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="605" />
            <source>Are you sure you want to delete map '%1'?</source>
            <translation>Möchten Sie die Karte „%1“ wirklich löschen?</translation>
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
            <translation>Möchten Sie „%1“ wirklich löschen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="608" />
            <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
            <translation>Ebenen mit verschiedenen Koordinatenbezugssystemen (KBS) können nicht zu Brenmark hochgeladen werden. Bitte wählen Sie eine andere Ebene.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612" />
            <source>Confirm to discard obstacle</source>
            <translation>Verwerfen des Hindernisses bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="613" />
            <source>Are you sure you want to discard this unsaved obstacle?</source>
            <translation>Möchten Sie dieses ungespeicherte Hindernis wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="616" />
            <source>Confirm to cancel processing</source>
            <translation>Abbruch der Verarbeitung bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617" />
            <source>Are you sure you want to cancel processing?</source>
            <translation>Möchten Sie die Verarbeitung wirklich abbrechen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620" />
            <source>Confirm to delete layer</source>
            <translation>Löschen der Ebene bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621" />
            <source>Deleting layers cannot be undone.</source>
            <translation>Das Löschen von Ebenen kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="622" />
            <source>Are you sure you want to proceed?</source>
            <translation>Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="624" />
            <source>Confirm to delete boundary</source>
            <translation>Löschen der Grenze bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="625" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="637" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="690" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735" />
            <source>This action is permanent and cannot be undone.</source>
            <translation>Diese Aktion ist endgültig und kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629" />
            <source>Importing map '%1'.</source>
            <translation>Karte „%1“ wird importiert.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="630" />
            <source>Importing project '%1'.</source>
            <translation>Projekt „%1“ wird importiert.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631" />
            <source>This will create a copy of the data inside the data folder of %2. Click 'Continue' to proceed or if you would like to move the data click 'Move'.</source>
            <translation>Dabei wird eine Kopie der Daten im Datenordner von %2 angelegt. Klicken Sie auf „Weiter“, um fortzufahren, oder auf „Verschieben“, um die Daten zu verschieben.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="636" />
            <source>Confirm to delete obstacle</source>
            <translation>Löschen des Hindernisses bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641" />
            <source>Map '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Die Karte „%1“ enthält eine oder mehrere nicht verfügbare Ebenendateien. Diese Ebenen werden nicht exportiert. Mit dem Export fortfahren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645" />
            <source>Project '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Das Projekt „%1“ enthält eine oder mehrere nicht verfügbare Ebenendateien. Diese Ebenen werden nicht exportiert. Mit dem Export fortfahren?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650" />
            <source>Confirm to delete index</source>
            <translation>Löschen des Index bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655" />
            <source>Confirm to delete crop variety</source>
            <translation>Löschen der Sorte bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="672" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677" />
            <source>This will ungroup any projects that have '%1' selected.</source>
            <translation>Damit wird die Gruppierung aller Projekte aufgehoben, bei denen „%1“ gewählt ist.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660" />
            <source>Confirm to delete crop type</source>
            <translation>Löschen der Kulturart bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665" />
            <source>Confirm to delete farm</source>
            <translation>Löschen des Betriebs bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670" />
            <source>Confirm to delete client</source>
            <translation>Löschen des Kunden bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675" />
            <source>Confirm to delete organization</source>
            <translation>Löschen der Organisation bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="681" />
            <source>Could not find image files in the selected folder. No images were added.</source>
            <translation>Im gewählten Ordner wurden keine Bilddateien gefunden. Es wurden keine Bilder hinzugefügt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="689" />
            <source>Confirm to delete attachment</source>
            <translation>Löschen des Anhangs bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692" />
            <source>Are you sure you want to delete this attachment?</source>
            <translation>Möchten Sie diesen Anhang wirklich löschen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696" />
            <source>Are you sure you want to discard the changes for this marker?</source>
            <translation>Möchten Sie die Änderungen an dieser Markierung wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="698" />
            <source>Are you sure you want to discard the changes for this annotation?</source>
            <translation>Möchten Sie die Änderungen an dieser Anmerkung wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="702" />
            <source>Revert change of area?</source>
            <translation>Änderung der Fläche rückgängig machen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="703" />
            <source>Are you sure you want to revert the changes made to this area?</source>
            <translation>Möchten Sie die Änderungen an dieser Fläche wirklich rückgängig machen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="706" />
            <source>Revert change of line?</source>
            <translation>Änderung der Linie rückgängig machen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707" />
            <source>Are you sure you want to revert the changes made to this line?</source>
            <translation>Möchten Sie die Änderungen an dieser Linie wirklich rückgängig machen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710" />
            <source>Revert point position?</source>
            <translation>Position des Punkts zurücksetzen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="711" />
            <source>Are you sure you want to revert to the previous position of this point?</source>
            <translation>Möchten Sie diesen Punkt wirklich an seine vorige Position zurücksetzen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="715" />
            <source>Are you sure you want to discard this unsaved marker?</source>
            <translation>Möchten Sie diese ungespeicherte Markierung wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="717" />
            <source>Are you sure you want to discard this unsaved annotation?</source>
            <translation>Möchten Sie diese ungespeicherte Anmerkung wirklich verwerfen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720" />
            <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
            <translation>Mit diesem Konto erstellte Karten sind nur mit diesen Zugangsdaten erreichbar. Wenn Sie sich mit einem anderen Konto anmelden, sehen Sie diese Karten nicht.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="724" />
            <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
            <translation>Mit diesem Konto erstellte Projekte sind nur mit diesen Zugangsdaten erreichbar. Wenn Sie sich mit einem anderen Konto anmelden, sehen Sie diese Projekte nicht.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="729" />
            <source>Trimming not possible</source>
            <translation>Zuschneiden nicht möglich</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="730" />
            <source>This boundary does not intersect with any layer.</source>
            <translation>Diese Grenze schneidet keine Ebene.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="733" />
            <source>Confirm to delete all annotations on this layer</source>
            <translation>Löschen aller Anmerkungen dieser Ebene bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="737" />
            <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
            <translation>Möchten Sie wirklich alle Anmerkungen und ihre Anhänge von dieser Ebene löschen?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="742" />
            <source>Overviews could not be generated due to low storage space.</source>
            <translation>Wegen zu wenig Speicherplatz konnten keine Übersichten erstellt werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="746" />
            <source>Imported file is not supported. Please import an orthomosaic.</source>
            <translation>Die importierte Datei wird nicht unterstützt. Bitte importieren Sie ein Orthomosaik.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="749" />
            <source>Confirm to overwrite files</source>
            <translation>Überschreiben der Dateien bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="750" />
            <source>Some files already exist. Are you sure you want to overwrite them?</source>
            <translation>Einige Dateien existieren bereits. Möchten Sie sie wirklich überschreiben?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="755" />
            <source>An error occurred while exporting. %1</source>
            <translation>Beim Exportieren ist ein Fehler aufgetreten. %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757" />
            <source>Confirm to remove image files</source>
            <translation>Entfernen der Bilddateien bestätigen</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="758" />
            <source>Are you sure you want to remove %n image file(s)?</source>
            <translation>
                <numerusform>Möchten Sie wirklich %n Bilddatei entfernen?</numerusform>
                <numerusform>Möchten Sie wirklich %n Bilddateien entfernen?</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762" />
            <source>Could not find additional '%1' image files in the selected folder. No images were added.</source>
            <translation>Im gewählten Ordner wurden keine weiteren „%1“-Bilddateien gefunden. Es wurden keine Bilder hinzugefügt.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="766" />
            <source>Radiometric correction type</source>
            <translation>Art der radiometrischen Korrektur</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="767" />
            <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
            <translation>Inkonsistente Daten erkannt. Die radiometrische Korrektur wurde deaktiviert, da korrigierte Ergebnisse inkonsistent wären. Es wird nicht empfohlen, die Verarbeitung fortzusetzen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="772" />
            <source>Data migration has failed.</source>
            <translation>Die Datenmigration ist fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="773" />
            <source>The migration of your data has failed.</source>
            <translation>Die Migration Ihrer Daten ist fehlgeschlagen.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="775" />
            <source>Images left out</source>
            <translation>Bilder ausgelassen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="828" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="831" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829" />
            <source>Download now</source>
            <translation>Jetzt herunterladen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="835" />
            <source>Retry</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="834" />
            <source>Back to selection</source>
            <translation>Zurück zur Auswahl</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="838" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="859" />
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="841" />
            <source>Resend Email</source>
            <translation>E-Mail erneut senden</translation>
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
            <translation>Ja, Hochladen abbrechen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="862" />
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848" />
            <source>Yes, duplicate all</source>
            <translation>Ja, alle duplizieren</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851" />
            <source>Apply without</source>
            <translation>Ohne übernehmen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="854" />
            <source>Proceed</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855" />
            <source>Close application</source>
            <translation>Anwendung schließen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="858" />
            <source>Move</source>
            <translation>Verschieben</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="863" />
            <source>Yes, delete all</source>
            <translation>Ja, alle löschen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="866" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="868" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="870" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="872" />
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="874" />
            <source>Contact support for help</source>
            <translation>Wenden Sie sich an den Support</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140" />
            <source>Map created in a newer version</source>
            <translation>Karte mit einer neueren Version erstellt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141" />
            <source>Project created in a newer version</source>
            <translation>Projekt mit einer neueren Version erstellt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142" />
            <source>Map storage error</source>
            <translation>Fehler beim Speichern der Karte</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143" />
            <source>Project storage error</source>
            <translation>Fehler beim Speichern des Projekts</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144" />
            <source>Failed to rename map</source>
            <translation>Karte konnte nicht umbenannt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145" />
            <source>Failed to rename project</source>
            <translation>Projekt konnte nicht umbenannt werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146" />
            <source>Failed to load map</source>
            <translation>Karte konnte nicht geladen werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147" />
            <source>Failed to load project</source>
            <translation>Projekt konnte nicht geladen werden</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148" />
            <source>Confirm to discard map</source>
            <translation>Verwerfen der Karte bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149" />
            <source>Confirm to discard project</source>
            <translation>Verwerfen des Projekts bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150" />
            <source>Confirm to delete map</source>
            <translation>Löschen der Karte bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151" />
            <source>Confirm to delete project</source>
            <translation>Löschen des Projekts bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152" />
            <source>Confirm to import map</source>
            <translation>Import der Karte bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153" />
            <source>Confirm to import project</source>
            <translation>Import des Projekts bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154" />
            <source>Confirm to export map</source>
            <translation>Export der Karte bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155" />
            <source>Confirm to export project</source>
            <translation>Export des Projekts bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156" />
            <source>Confirm to delete marker</source>
            <translation>Löschen der Markierung bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157" />
            <source>Confirm to delete annotation</source>
            <translation>Löschen der Anmerkung bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158" />
            <source>Confirm to discard marker</source>
            <translation>Verwerfen der Markierung bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159" />
            <source>Confirm to discard annotation</source>
            <translation>Verwerfen der Anmerkung bestätigen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160" />
            <source>Maps and account notification</source>
            <translation>Hinweis zu Karten und Konto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161" />
            <source>Projects and account notification</source>
            <translation>Hinweis zu Projekten und Konto</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="780" />
            <source>Storage folder is read-only</source>
            <translation>Speicherordner ist schreibgeschützt</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="781" />
            <source>The folder '%1' is on a read-only volume: nothing can be saved there.</source>
            <translation>Der Ordner '%1' liegt auf einem schreibgeschützten Datenträger: Dort kann nichts gespeichert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="784" />
            <source>Please make the volume writable or change the storage folder path from the settings menu.</source>
            <translation>Bitte machen Sie den Datenträger beschreibbar oder ändern Sie den Pfad des Speicherordners im Einstellungsmenü.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="776" />
            <source>%n image(s) not connected by any feature match to the largest group of images were left out of the map: %1</source>
            <translation>
                <numerusform>%n Bild, das durch keine Merkmalsübereinstimmung mit der größten Bildgruppe verbunden ist, wurde aus der Karte ausgelassen: %1</numerusform>
                <numerusform>%n Bilder, die durch keine Merkmalsübereinstimmung mit der größten Bildgruppe verbunden sind, wurden aus der Karte ausgelassen: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NotificationWindow</name>
        <message>
            <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152" />
            <source>Do not show this message again</source>
            <translation>Diese Meldung nicht mehr anzeigen</translation>
        </message>
    </context>
    <context>
        <name>OverviewsGenerator</name>
        <message>
            <location filename="../../../core/entities/image/OverviewsGenerator.cpp" line="167" />
            <source>Creating overviews…</source>
            <translation>Übersichten werden erstellt…</translation>
        </message>
    </context>
    <context>
        <name>PdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="96" />
            <source>Generated in %1 %2 on %3, %4</source>
            <translation>Erstellt mit %1 %2 am %3, %4</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="113" />
            <source>The report could not be written to %1.</source>
            <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesBackend</name>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="642" />
            <source>Creating overviews…</source>
            <translation>Übersichten werden erstellt…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="840" />
            <source>Composed without the GPU</source>
            <translation>Ohne GPU zusammengesetzt</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesWorker</name>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="301" />
            <location filename="../../../import/ProcessImagesWorker.cpp" line="462" />
            <source>Importing images…</source>
            <translation>Bilder werden importiert…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="464" />
            <source>Bundle adjustment…</source>
            <translation>Bündelausgleich…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="466" />
            <source>Accurate calibration…</source>
            <translation>Genaue Kalibrierung…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="469" />
            <source>Creating DSM…</source>
            <translation>DOM wird erstellt…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="471" />
            <source>Stitching images…</source>
            <translation>Bilder werden zusammengefügt…</translation>
        </message>
    </context>
    <context>
        <name>ProcessingSettingsDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="80" />
            <source>Processing options</source>
            <translation>Verarbeitungsoptionen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="88" />
            <source>Limit orthomosaic size</source>
            <translation>Größe des Orthomosaiks begrenzen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="96" />
            <source>Minimum ground sampling distance (GSD)</source>
            <translation>Kleinste Bodenauflösung (GSD)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="111" />
            <source>Maximum total megapixels</source>
            <translation>Höchstens Megapixel insgesamt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="114" />
            <source>MP</source>
            <translation>MP</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="125" />
            <source>GPU acceleration</source>
            <translation>GPU-Beschleunigung</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="130" />
            <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
            <translation>Die GPU-Beschleunigung verkürzt die Verarbeitung. Deaktivieren Sie sie, wenn nur die CPU rechnen soll. Nur für RGB-Datensätze verfügbar.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="134" />
            <source>Full blending</source>
            <translation>Vollständige Überblendung</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="138" />
            <source>Slightly slower, but can improve color transitions and reduce "honeycomb" artifacts in some exceptional cases.</source>
            <translation>Etwas langsamer, kann aber Farbübergänge verbessern und in Ausnahmefällen „Wabenmuster“ verringern.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="146" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="152" />
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
    </context>
    <context>
        <name>ProgressBackend</name>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="41" />
            <source>%1 | %2%</source>
            <translation>%1 | %2 %</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>%1 | %2% (%3)</source>
            <translation>%1 | %2 % (%3)</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>about %1 remaining</source>
            <translation>noch etwa %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="138" />
            <source>Already finished</source>
            <translation>Bereits abgeschlossen</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="139" />
            <source>The work finished before it could be cancelled. Its results are kept.</source>
            <translation>Die Arbeit war beendet, bevor sie abgebrochen werden konnte. Ihre Ergebnisse bleiben erhalten.</translation>
        </message>
    </context>
    <context>
        <name>ProjectCard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="40" />
            <source>New project</source>
            <translation>Neues Projekt</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="115" />
            <source>%n annotation(s)</source>
            <translation>
                <numerusform>%n Anmerkung</numerusform>
                <numerusform>%n Anmerkungen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>%n marker(s)</source>
            <translation>
                <numerusform>%n Markierung</numerusform>
                <numerusform>%n Markierungen</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>Boundary area: %1 %2</source>
            <translation>Fläche der Grenze: %1 %2</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="172" />
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="162" />
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="167" />
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>ProjectCopyEntries</name>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole map</source>
            <translation>Ganze Karte</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole project</source>
            <translation>Ganzes Projekt</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="39" />
            <source>Log files</source>
            <translation>Protokolldateien</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the map into</source>
            <translation>Karte exportieren nach</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the project into</source>
            <translation>Projekt exportieren nach</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="54" />
            <source>Export the log files into</source>
            <translation>Protokolldateien exportieren nach</translation>
        </message>
    </context>
    <context>
        <name>ProjectMigrator</name>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing map…</source>
            <translation>Karte wird importiert…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing project…</source>
            <translation>Projekt wird importiert…</translation>
        </message>
    </context>
    <context>
        <name>ProjectToolbar</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="51" />
            <source>Back to the start page</source>
            <translation>Zurück zur Startseite</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="91" />
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="99" />
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="105" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="122" />
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="124" />
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="126" />
            <source>Indices</source>
            <translation>Indizes</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="128" />
            <source>Compare</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="130" />
            <source>Measure</source>
            <translation>Messen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="132" />
            <source>Annotate</source>
            <translation>Anmerken</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="135" />
            <source>Boundaries</source>
            <translation>Grenzen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="154" />
            <source>Layer settings</source>
            <translation>Ebeneneinstellungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="165" />
            <source>Zones</source>
            <translation>Zonen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="176" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="214" />
            <source>No layers yet</source>
            <translation>Noch keine Ebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="133" />
            <source>Mark</source>
            <translation>Markieren</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../../import/helpers/ProcessingOutputSizeEstimationModel.cpp" line="46" />
            <source>less than %1 GiB</source>
            <translation>weniger als %1 GiB</translation>
        </message>
    </context>
    <context>
        <name>QmlMisc</name>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116" />
            <source>Name already exists, please rename</source>
            <translation>Der Name existiert bereits, bitte umbenennen</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119" />
            <source>Invalid characters, %1 not permitted</source>
            <translation>Ungültige Zeichen, %1 nicht erlaubt</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122" />
            <source>Invalid name</source>
            <translation>Ungültiger Name</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="50" />
            <source>Enter a name</source>
            <translation>Geben Sie einen Namen ein</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="52" />
            <source>The name has %1 characters; at most %2 are allowed</source>
            <translation>Der Name hat %1 Zeichen; höchstens %2 sind erlaubt</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="60" />
            <source>"." and ".." cannot be names</source>
            <translation>„.“ und „..“ können keine Namen sein</translation>
        </message>
    </context>
    <context>
        <name>QuillonPdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="34" />
            <source>Map details</source>
            <translation>Details der Karte</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="161" />
            <source>Acquisition</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="162" />
            <source>Map center</source>
            <translation>Kartenmitte</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="163" />
            <source>Description</source>
            <translation>Beschreibung</translation>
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
            <translation>Bericht erstellt am %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="216" />
            <source>Elevation</source>
            <translation>Höhe</translation>
        </message>
    </context>
    <context>
        <name>ReleaseNotesDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="23" />
            <source>What's new in %1 %2</source>
            <translation>Neu in %1 %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="51" />
            <source>Read the full release notes</source>
            <translation>Vollständige Versionshinweise lesen</translation>
        </message>
    </context>
    <context>
        <name>RenameAttachmentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="21" />
            <source>Rename photo</source>
            <translation>Foto umbenennen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="30" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="37" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>RenameProjectDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="22" />
            <source>Rename project</source>
            <translation>Projekt umbenennen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="31" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="38" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>RestrictScannedImageTypeDialog</name>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="42" />
            <source>Select which image type you want to import:</source>
            <translation>Wählen Sie, welchen Bildtyp Sie importieren möchten:</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="75" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="84" />
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
    </context>
    <context>
        <name>RunReportTexts</name>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="11" />
            <source>No two captures of these images could be joined: they share no features, or there is only one capture. A map needs at least two captures that overlap. Add images of the same area taken with forward and side overlap, then process again.</source>
            <translation>Keine zwei Aufnahmen dieser Bilder ließen sich verbinden: Sie haben keine gemeinsamen Merkmale, oder es gibt nur eine Aufnahme. Eine Karte braucht mindestens zwei Aufnahmen, die sich überlappen. Fügen Sie Bilder desselben Gebiets hinzu, die mit Längs- und Querüberlappung aufgenommen wurden, und verarbeiten Sie sie erneut.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="23" />
            <source>The GPU could not be used, so the map was composed on the CPU, which takes longer.</source>
            <translation>Die GPU konnte nicht verwendet werden, daher wurde die Karte auf der CPU zusammengesetzt, was länger dauert.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="27" />
            <source>The GPU could not be used (%1), so the map was composed on the CPU, which takes longer.</source>
            <translation>Die GPU konnte nicht verwendet werden (%1), daher wurde die Karte auf der CPU zusammengesetzt, was länger dauert.</translation>
        </message>
    </context>
    <context>
        <name>SatelliteDataImport</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="42" />
            <source>Satellite imagery</source>
            <translation>Satellitenbilder</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="51" />
            <source>No satellite imagery service is available, so no imagery can be imported for this area.</source>
            <translation>Es ist kein Dienst für Satellitenbilder verfügbar, daher können für diese Fläche keine Bilder importiert werden.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="61" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesBackend</name>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="282" />
            <source>Scanning files…</source>
            <translation>Dateien werden geprüft…</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="590" />
            <source>alderwick_therm.dat is missing.</source>
            <translation>alderwick_therm.dat fehlt.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="593" />
            <source>The %1 file is missing for the Alderwick+ camera with serial number '%2' in your dataset. Please copy that file into your dataset directory or click on locate, the app will copy it for you.</source>
            <translation>Für die Alderwick+-Kamera mit der Seriennummer '%2' fehlt in Ihrem Datensatz die Datei %1. Bitte kopieren Sie diese Datei in das Verzeichnis Ihres Datensatzes oder klicken Sie auf „Finden“; die Anwendung kopiert sie dann für Sie.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="606" />
            <source>One or more cameras are not supported at this time.</source>
            <translation>Eine oder mehrere Kameras werden derzeit nicht unterstützt.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="615" />
            <source>Images without GPS data.</source>
            <translation>Bilder ohne GPS-Daten.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="621" />
            <source>Band configuration warning.</source>
            <translation>Warnung zur Bandkonfiguration.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="627" />
            <source>Some files in your dataset could not be processed.</source>
            <translation>Einige Dateien Ihres Datensatzes konnten nicht verarbeitet werden.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="644" />
            <source>No cameras were detected.</source>
            <translation>Es wurden keine Kameras erkannt.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="649" />
            <source>Your camera(s) is not supported at this time.</source>
            <translation>Ihre Kamera wird derzeit nicht unterstützt.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="656" />
            <source>No GPS information found in your images.</source>
            <translation>In Ihren Bildern wurden keine GPS-Informationen gefunden.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="662" />
            <source>No image was processed.</source>
            <translation>Es wurde kein Bild verarbeitet.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="25" />
            <source>Camera found</source>
            <translation>Kamera gefunden</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="44" />
            <source>%n image(s) without GPS information.</source>
            <translation>
                <numerusform>%n Bild ohne GPS-Informationen.</numerusform>
                <numerusform>%n Bilder ohne GPS-Informationen.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="94" />
            <source>Reflectance targets could not be found. Performing radiometric correction without targets.</source>
            <translation>Es wurden keine Reflexionsziele gefunden. Die radiometrische Korrektur erfolgt ohne Ziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="99" />
            <source>Reflectance targets found! Performing radiometric correction using reflectance target information.</source>
            <translation>Reflexionsziele gefunden! Die radiometrische Korrektur nutzt die Informationen der Reflexionsziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="104" />
            <source>Some reflectance targets were not found. Performing radiometric correction without reflectance targets.</source>
            <translation>Einige Reflexionsziele wurden nicht gefunden. Die radiometrische Korrektur erfolgt ohne Reflexionsziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="109" />
            <source>Reflectance targets were found, however, the reflectance factor could not be determined for all bands. Performing radiometric correction without reflectance targets.</source>
            <translation>Reflexionsziele wurden gefunden, der Reflexionsfaktor ließ sich jedoch nicht für alle Bänder bestimmen. Die radiometrische Korrektur erfolgt ohne Reflexionsziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="115" />
            <source>Reflectance targets were found, however, some of the reflectance target images are missing information for the radiometric correction. Performing radiometric correction without reflectance targets.</source>
            <translation>Reflexionsziele wurden gefunden, einigen Bildern der Reflexionsziele fehlen jedoch Informationen für die radiometrische Korrektur. Die radiometrische Korrektur erfolgt ohne Reflexionsziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="121" />
            <source>Reflectance targets were found, however, some bands are not well exposed. Performing radiometric correction without reflectance targets.</source>
            <translation>Reflexionsziele wurden gefunden, einige Bänder sind jedoch nicht gut belichtet. Die radiometrische Korrektur erfolgt ohne Reflexionsziele.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="131" />
            <source>Good news! Support for custom cameras can be added to %1 by downloading an XML file.</source>
            <translation>Gute Nachricht! Die Unterstützung eigener Kameras lässt sich %1 durch das Herunterladen einer XML-Datei hinzufügen.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="73" />
            <source>%1 of %2 capture events have %n band(s): %3.</source>
            <translation>
                <numerusform>%1 von %2 Aufnahmeereignissen haben %n Band: %3.</numerusform>
                <numerusform>%1 von %2 Aufnahmeereignissen haben %n Bänder: %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ScanImagesMapOverlay</name>
        <message>
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="144" />
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="204" />
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesSummary</name>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="240" />
            <source>File type</source>
            <translation>Dateityp</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="242" />
            <source>Number of images</source>
            <translation>Anzahl Bilder</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="243" />
            <source>Storage size</source>
            <translation>Speichergröße</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesWarningsDialog</name>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="78" />
            <source>Detected issues in your dataset</source>
            <translation>In Ihrem Datensatz gefundene Probleme</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="127" />
            <source>Correct %1 file found!</source>
            <extracomment>%1 is a file name</extracomment>
            <translation>Gültige %1-Datei gefunden!</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="143" />
            <source>Locate</source>
            <translation>Finden</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="162" />
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="178" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="186" />
            <source>Process</source>
            <extracomment>Button text for the button that starts the image processing, a verb</extracomment>
            <translation>Verarbeiten</translation>
        </message>
    </context>
    <context>
        <name>ShareHistory</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="41" />
            <source>Share history</source>
            <translation>Freigabeverlauf</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="56" />
            <source>Previous uploads to Brenmark from this project.</source>
            <translation>Frühere Uploads dieses Projekts zu Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="90" />
            <source>No uploads exist yet.</source>
            <translation>Noch keine Uploads vorhanden.</translation>
        </message>
    </context>
    <context>
        <name>ShareHistoryItem</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="66" />
            <source>Link access</source>
            <translation>Zugriff über den Link</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="77" />
            <source>Copy link</source>
            <translation>Link kopieren</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="84" />
            <source>Orthomosaic</source>
            <translation>Orthomosaik</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="85" />
            <source>Surface model</source>
            <translation>Oberflächenmodell</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="86" />
            <source>Index</source>
            <translation>Index</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloud</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="133" />
            <source>There are no markers yet</source>
            <translation>Noch keine Markierungen vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="68" />
            <source>Share to Brenmark</source>
            <translation>Auf Brenmark teilen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="87" />
            <source>Share history</source>
            <translation>Freigabeverlauf</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="94" />
            <source>Select layers</source>
            <translation>Ebenen wählen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>Visual</source>
            <translation>Visuell</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>There is no visual layer yet</source>
            <translation>Noch keine visuelle Ebene vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>Elevation</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>There is no elevation layer yet</source>
            <translation>Noch keine Höhenebene vorhanden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="116" />
            <source>Markers</source>
            <translation>Markierungen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="127" />
            <source>Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.</source>
            <translation>Die gewählten Ebenen werden zu Brenmark hochgeladen und nach der Verarbeitung angezeigt. Der Projektlink steht sofort bereit. Hochgeladene Daten und Freigaben verwalten Sie in Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="144" />
            <source>No internet connection.</source>
            <translation>Keine Internetverbindung.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="145" />
            <source>Please check your network settings and try again.</source>
            <translation>Bitte prüfen Sie Ihre Netzwerkeinstellungen und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="151" />
            <source>Image scale</source>
            <translation>Bildmaßstab</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>25%</source>
            <translation>25 %</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>50%</source>
            <translation>50 %</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="159" />
            <source>100%</source>
            <translation>100 %</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="173" />
            <source>Upload size (approx.):</source>
            <translation>Upload-Größe (ca.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="184" />
            <source>Calculating…</source>
            <translation>Wird berechnet…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="185" />
            <source>Max. 100 characters</source>
            <translation>Max. 100 Zeichen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="200" />
            <source>Max. 100 characters allowed</source>
            <translation>Max. 100 Zeichen erlaubt</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="205" />
            <source>Project name on Brenmark</source>
            <translation>Projektname auf Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="212" />
            <source>Upload</source>
            <translation>Hochladen</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloudBackend</name>
        <message>
            <location filename="../../../sharetocloud/services/ShareToCloudBackend.cpp" line="247" />
            <source>Uploading…</source>
            <translation>Wird hochgeladen…</translation>
        </message>
    </context>
    <context>
        <name>SidebarFrame</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import folder</source>
            <translation>Ordner importieren</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import images</source>
            <translation>Bilder importieren</translation>
        </message>
    </context>
    <context>
        <name>TrimLayers</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="32" />
            <source>Trim layers</source>
            <translation>Ebenen zuschneiden</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="39" />
            <source>Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.</source>
            <translation>Schneiden Sie Ebenen auf eine Grenze zu. Jede zugeschnittene Ebene kommt zum Projekt hinzu; das Original bleibt, wie es ist.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="42" />
            <source>Boundary</source>
            <translation>Grenze</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="50" />
            <source>No boundary yet</source>
            <translation>Noch keine Grenze</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="55" />
            <source>Layers</source>
            <translation>Ebenen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="76" />
            <source>Import or draw a boundary first.</source>
            <translation>Importieren oder zeichnen Sie zuerst eine Grenze.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="77" />
            <source>No layer lies under this boundary.</source>
            <translation>Unter dieser Grenze liegt keine Ebene.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="85" />
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="91" />
            <source>Trim</source>
            <translation>Zuschneiden</translation>
        </message>
    </context>
    <context>
        <name>Units</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="22" />
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Metric</source>
            <translation>Metrisch</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Imperial</source>
            <translation>Angloamerikanisch</translation>
        </message>
    </context>
    <context>
        <name>UploadFinishPopup</name>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="36" />
            <source>Brenmark project link</source>
            <translation>Brenmark-Projektlink</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="69" />
            <source>Private</source>
            <translation>Privat</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="70" />
            <source>only you can view and edit the project when logged into Brenmark with your user account</source>
            <translation>nur Sie können das Projekt ansehen und bearbeiten, wenn Sie mit Ihrem Konto bei Brenmark angemeldet sind</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="78" />
            <source>Public view</source>
            <translation>Öffentlich ansehen</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="79" />
            <source>anyone with the link can view the project on Brenmark</source>
            <translation>jeder mit dem Link kann das Projekt auf Brenmark ansehen</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="87" />
            <source>Public view and edit</source>
            <translation>Öffentlich ansehen und bearbeiten</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="88" />
            <source>anyone with the link can view and edit the project on Brenmark (e.g. add annotations)</source>
            <translation>jeder mit dem Link kann das Projekt auf Brenmark ansehen und bearbeiten (z. B. Anmerkungen hinzufügen)</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="92" />
            <source>share link</source>
            <translation>Link teilen</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="108" />
            <source>Copy link</source>
            <translation>Link kopieren</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="119" />
            <source>Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.</source>
            <translation>Ihre gewählten Ebenen wurden erfolgreich zu Brenmark hochgeladen und sind nach der Verarbeitung über den Link zu sehen.</translation>
        </message>
    </context>
    <context>
        <name>UserConsentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="11" />
            <source>Your consent</source>
            <translation>Ihre Zustimmung</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="20" />
            <source>Agree</source>
            <translation>Zustimmen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="26" />
            <source>Decline</source>
            <translation>Ablehnen</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="36" />
            <source>This feature needs your consent before it goes on. Do you agree?</source>
            <translation>Diese Funktion braucht Ihre Zustimmung, bevor sie fortfährt. Stimmen Sie zu?</translation>
        </message>
    </context>
    <context>
        <name>UserStaticDataController</name>
        <message>
            <location filename="../../../export/contactdetails/UserStaticDataController.cpp" line="184" />
            <source>The image has %1 x %2 pixels; a logo can have at most %3 million pixels. Please choose a smaller image.</source>
            <translation>Das Bild hat %1 × %2 Pixel; ein Logo darf höchstens %3 Millionen Pixel haben. Bitte wählen Sie ein kleineres Bild.</translation>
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
            <translation>Beschriftungen</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="56" />
            <source>Show labels</source>
            <translation>Beschriftungen zeigen</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="65" />
            <source>Select color</source>
            <translation>Farbe wählen</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="104" />
            <source>Cursor position</source>
            <translation>Zeigerposition</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="120" />
            <source>Enter GPS or USNG</source>
            <translation>GPS oder USNG eingeben</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="126" />
            <source>Go</source>
            <translation>Los</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="133" />
            <source>Invalid GPS or USNG code</source>
            <translation>Ungültiger GPS- oder USNG-Code</translation>
        </message>
    </context>
    <context>
        <name>Zonation</name>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="39" />
            <source>At least %1 zones are needed.</source>
            <translation>Es sind mindestens %1 Zonen nötig.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="41" />
            <source>At most %1 zones can be made.</source>
            <translation>Es lassen sich höchstens %1 Zonen erstellen.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="52" />
            <source>The zones could not be computed from this layer.</source>
            <translation>Aus dieser Ebene ließen sich keine Zonen berechnen.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="54" />
            <source>The computation was cancelled.</source>
            <translation>Die Berechnung wurde abgebrochen.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="77" />
            <source>Zonation</source>
            <translation>Zonierung</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="83" />
            <source>Source layer</source>
            <translation>Quellebene</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="99" />
            <source>The project has no single-band layer to make zones from.</source>
            <translation>Das Projekt hat keine einbändige Ebene, aus der sich Zonen erstellen lassen.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="102" />
            <source>Quality level</source>
            <translation>Qualitätsstufe</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="111" />
            <source>Number of classes</source>
            <translation>Anzahl Klassen</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="141" />
            <source>Generate</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="151" />
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
    </context>
    <context>
        <name>ZonationBackend</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>High</source>
            <translation>Hoch</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="382" />
            <source>Zonation</source>
            <translation>Zonierung</translation>
        </message>
    </context>
    <context>
        <name>ZonationLayerItem</name>
        <message>
            <location filename="../../../zonation/entities/ZonationLayerItem.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Zonierung wird gezeichnet…</translation>
        </message>
    </context>
    <context>
        <name>ZoneTable</name>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="36" />
            <source>Zone</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="37" />
            <source>Index</source>
            <translation>Index</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="38" />
            <source>Area [%1]</source>
            <translation>Fläche [%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="39" />
            <source>Rate [units/%1]</source>
            <translation>Rate [Einheiten/%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="40" />
            <source>Amount [units]</source>
            <translation>Menge [Einheiten]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="91" />
            <source>The rate could not be saved; the zone keeps its stored rate.</source>
            <translation>Die Rate konnte nicht gespeichert werden; die Zone behält ihre gespeicherte Rate.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="110" />
            <source>Total amount: %1 units</source>
            <translation>Gesamtmenge: %1 Einheiten</translation>
        </message>
    </context>
    <context>
        <name>application::exports::BoundariesController</name>
        <message>
            <location filename="../../../export/controllers/BoundariesController.cpp" line="118" />
            <source>No boundary or obstacle with a shape is checked.</source>
            <translation>Keine Grenze und kein Hindernis mit Form ist angehakt.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::CsvController</name>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="123" />
            <location filename="../../../export/controllers/CsvController.cpp" line="135" />
            <source>"%1" could not be written: %2</source>
            <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="215" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Ein Export läuft; warten Sie, bis er beendet ist.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="219" />
            <source>"%1" cannot separate decimals; choose "." or ",".</source>
            <translation>„%1“ kann keine Dezimalstellen trennen; wählen Sie „.“ oder „,“.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="226" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>„%1“ liegt im Speicherordner der Karten; wählen Sie einen Ordner außerhalb.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="260" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="270" />
            <source>Exporting annotation statistics…</source>
            <translation>Statistik der Anmerkungen wird exportiert…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="301" />
            <source>Exporting layer statistics…</source>
            <translation>Statistik der Ebenen wird exportiert…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="318" />
            <source>A layer was removed while its statistics were computed.</source>
            <translation>Eine Ebene wurde entfernt, während ihre Statistik berechnet wurde.</translation>
        </message>
        <message>
            <source>No layer is ticked; tick the layers whose statistics to export.</source>
            <translation>Keine Ebene ist angehakt; haken Sie die Ebenen an, deren Statistik exportiert werden soll.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportAnnotationsController</name>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="166" />
            <source>The map has no markers to export.</source>
            <translation>Die Karte hat keine Markierungen zum Exportieren.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="170" />
            <source>No marker is checked.</source>
            <translation>Keine Markierung ist angehakt.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportZonationController</name>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="147" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>„%1“ liegt im Speicherordner der Karten; wählen Sie einen Ordner außerhalb.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="195" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Ein Export läuft; warten Sie, bis er beendet ist.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="210" />
            <source>"%1" cannot be written.</source>
            <translation>„%1“ kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="217" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="269" />
            <source>The files could not be moved into "%1".</source>
            <translation>Die Dateien konnten nicht nach „%1“ verschoben werden.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::PdfController</name>
        <message>
            <location filename="../../../export/controllers/PdfController.cpp" line="235" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotController</name>
        <message>
            <location filename="../../../export/controllers/SnapshotController.cpp" line="340" />
            <source>about %1</source>
            <translation>etwa %1</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotGenerator</name>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="150" />
            <source>The destination "%1" is not a local file.</source>
            <translation>Das Ziel „%1“ ist keine lokale Datei.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="154" />
            <source>The destination "%1" is not a plain file path.</source>
            <translation>Das Ziel „%1“ ist kein einfacher Dateipfad.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="161" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Der Ebenenname „%1“ kann nicht als Dateiname dienen.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="175" />
            <source>The raster of the layer "%1" is missing.</source>
            <translation>Das Raster der Ebene „%1“ fehlt.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="186" />
            <source>The snapshot region is empty.</source>
            <translation>Der Bereich des Schnappschusses ist leer.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="189" />
            <source>A snapshot of %1 x %2 pixels cannot be made.</source>
            <translation>Ein Schnappschuss von %1 × %2 Pixeln kann nicht erstellt werden.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="193" />
            <source>No layer is selected for the snapshot.</source>
            <translation>Für den Schnappschuss ist keine Ebene gewählt.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="200" />
            <source>A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.</source>
            <translation>Ein Schnappschuss von %1 × %2 Pixeln braucht %3 Arbeitsspeicher, frei sind nur %4.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="276" />
            <source>No project is open.</source>
            <translation>Kein Projekt ist geöffnet.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="301" />
            <source>The zones of the layer could not be drawn.</source>
            <translation>Die Zonen der Ebene konnten nicht gezeichnet werden.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="340" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::vectorExport</name>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="22" />
            <source>No file was chosen.</source>
            <translation>Es wurde keine Datei gewählt.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="23" />
            <source>The file name holds a NUL character.</source>
            <translation>Der Dateiname enthält ein NUL-Zeichen.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="24" />
            <source>"%1" is a folder.</source>
            <translation>„%1“ ist ein Ordner.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="26" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>„%1“ liegt im Speicherordner der Karten; wählen Sie einen Ordner außerhalb.</translation>
        </message>
    </context>
    <context>
        <name>core::services::TrimLayersService</name>
        <message>
            <location filename="../../../core/services/trim/TrimLayersService.cpp" line="229" />
            <source>Trimming…</source>
            <translation>Wird zugeschnitten…</translation>
        </message>
    </context>
    <context>
        <name>exportLayersPdf</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="87" />
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="90" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="76" />
            <source>Mean height</source>
            <translation>Mittlere Höhe</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="93" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="80" />
            <source>Mean height (visible)</source>
            <translation>Mittlere Höhe (sichtbar)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="102" />
            <source>Index value</source>
            <translation>Indexwert</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="105" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="85" />
            <source>Mean index</source>
            <translation>Mittlerer Index</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="108" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="89" />
            <source>Mean index (visible)</source>
            <translation>Mittlerer Index (sichtbar)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="162" />
            <source>Attachment to %1</source>
            <translation>Anhang zu %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="169" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="82" />
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="179" />
            <source>US National Grid Reference</source>
            <translation>US-National-Grid-Bezug</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="281" />
            <source>Markers</source>
            <translation>Markierungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="285" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="223" />
            <source>Annotations</source>
            <translation>Anmerkungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="72" />
            <source>Layer details</source>
            <translation>Details der Ebene</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="76" />
            <source>Acquisition</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="77" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="110" />
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="79" />
            <location filename="../../../export/pdf/LayerPages.cpp" line="145" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="72" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="76" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="95" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="111" />
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="83" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="87" />
            <source>Bands</source>
            <translation>Bänder</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="109" />
            <source>Elevation</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="110" />
            <source>Histogram and Legend</source>
            <translation>Histogramm und Legende</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="139" />
            <source>units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="141" />
            <source>Prescription table</source>
            <translation>Ausbringungstabelle</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="143" />
            <source>Zone</source>
            <translation>Zone</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="144" />
            <source>Average value</source>
            <translation>Mittelwert</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="146" />
            <source>Rate</source>
            <translation>Rate</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="148" />
            <source>Amount</source>
            <translation>Menge</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="156" />
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="180" />
            <source>Created from %1</source>
            <translation>Erstellt aus %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="182" />
            <source>Zonation and prescription</source>
            <translation>Zonierung und Ausbringung</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="78" />
            <source>Height SD</source>
            <translation>Höhe SA</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="82" />
            <source>Height SD (visible)</source>
            <translation>Höhe SA (sichtbar)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="87" />
            <source>Index SD</source>
            <translation>Index SA</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="91" />
            <source>Index SD (visible)</source>
            <translation>Index SA (sichtbar)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="108" />
            <source>Histogram equalization</source>
            <translation>Histogrammausgleich</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="113" />
            <source>Selected minimum value</source>
            <translation>Gewählter Mindestwert</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="115" />
            <source>Selected maximum value</source>
            <translation>Gewählter Höchstwert</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="119" />
            <source>Values out of range</source>
            <translation>Werte außerhalb des Bereichs</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="64" />
            <source>Point</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="68" />
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="42" />
            <source>Information not available</source>
            <translation>Angabe nicht verfügbar</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="83" />
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="84" />
            <source>Position, length or area</source>
            <translation>Position, Länge oder Fläche</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="85" />
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="86" />
            <source>Attachm.</source>
            <translation>Anh.</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="87" />
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="94" />
            <source>Area annotations</source>
            <translation>Flächenanmerkungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="108" />
            <source>Layer name</source>
            <translation>Name der Ebene</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="109" />
            <source>Acquisition time</source>
            <translation>Aufnahmezeit</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="112" />
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="208" />
            <source>All area annotations</source>
            <translation>Alle Flächenanmerkungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="215" />
            <source>with %n marker(s)</source>
            <translation>mit %n Markierungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="216" />
            <source>with %n annotation(s)</source>
            <translation>mit %n Anmerkungen</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="72" />
            <source>Layer area</source>
            <translation>Fläche der Ebene</translation>
        </message>
    </context>
    <context>
        <name>exportNotices</name>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>Export finished</source>
            <translation>Export abgeschlossen</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>The export was saved in %1.</source>
            <translation>Der Export wurde in %1 gespeichert.</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Open folder</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="60" />
            <source>Cannot open the folder</source>
            <translation>Der Ordner kann nicht geöffnet werden</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="61" />
            <source>No application on this computer opens folders. The export is in %1.</source>
            <translation>Keine Anwendung auf diesem Computer öffnet Ordner. Der Export liegt in %1.</translation>
        </message>
    </context>
    <context>
        <name>fileService</name>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="11" />
            <source>Failed to delete file '%1'.</source>
            <translation>Die Datei „%1“ konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="13" />
            <source>Failed to delete directory '%1'.</source>
            <translation>Der Ordner „%1“ konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="15" />
            <source>Failed to copy directory '%1'.</source>
            <translation>Der Ordner „%1“ konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="17" />
            <source>Failed to copy file '%1'.</source>
            <translation>Die Datei „%1“ konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="19" />
            <source>Failed to copy as file '%1' already exists.</source>
            <translation>Kopieren fehlgeschlagen, da die Datei „%1“ bereits existiert.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="21" />
            <source>Failed to write file '%1'.</source>
            <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="23" />
            <source>Cannot open file '%1'.</source>
            <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="25" />
            <source>There is no space left on the volume of the folder '%1'.</source>
            <translation>Auf dem Datenträger des Ordners '%1' ist kein Speicherplatz mehr frei.</translation>
        </message>
    </context>
    <context>
        <name>helpers</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113" />
            <source>Imported</source>
            <translation>Importiert</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115" />
            <source>Satellite</source>
            <translation>Satellit</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117" />
            <source>Processed</source>
            <translation>Verarbeitet</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Visual</source>
            <translation>Visuell</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Orthomosaic</source>
            <translation>Orthomosaik</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130" />
            <source>Index</source>
            <translation>Index</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Elevation</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Surface Model</source>
            <translation>Oberflächenmodell</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148" />
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159" />
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
    </context>
    <context>
        <name>helpers::colormode</name>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="22" />
            <source>Grayscale</source>
            <translation>Graustufen</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="24" />
            <source>Red-Green</source>
            <translation>Rot-Grün</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="26" />
            <source>Glow</source>
            <translation>Glühen</translation>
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
            <translation>Keine Angaben verfügbar</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="96" />
            <source>Duration</source>
            <translation>Dauer</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="114" />
            <source>%n sec(s)</source>
            <translation>
                <numerusform>%n Sek.</numerusform>
                <numerusform>%n Sek.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="117" />
            <source>%n hour(s)</source>
            <translation>
                <numerusform>%n Std.</numerusform>
                <numerusform>%n Std.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="121" />
            <source>%n min(s)</source>
            <translation>
                <numerusform>%n Min.</numerusform>
                <numerusform>%n Min.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>migration::services::BoundaryMigrator</name>
        <message>
            <location filename="../../../migration/services/BoundaryMigrator.cpp" line="196" />
            <source>Migrating…</source>
            <translation>Wird migriert…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::CouchbaseToJsonMigrator</name>
        <message>
            <location filename="../../../migration/services/CouchbaseToJsonMigrator.cpp" line="158" />
            <source>Migrating…</source>
            <translation>Wird migriert…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::MultiPolygonGeometryMigrator</name>
        <message>
            <location filename="../../../migration/services/MultiPolygonGeometryMigrator.cpp" line="147" />
            <source>Migrating…</source>
            <translation>Wird migriert…</translation>
        </message>
    </context>
    <context>
        <name>notificationWindowButtons</name>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17" />
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18" />
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19" />
            <source>Yes to all</source>
            <translation>Ja für alle</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20" />
            <source>Yes</source>
            <translation>Ja</translation>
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
            <translation>SA</translation>
        </message>
    </context>
    <context>
        <name>privateScope</name>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="64" />
            <source>Unnamed map %1</source>
            <translation>Unbenannte Karte %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="65" />
            <source>Unnamed project %1</source>
            <translation>Unbenanntes Projekt %1</translation>
        </message>
    </context>
    <context>
        <name>projectExporter</name>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="50" />
            <source>The map's name cannot be used as a folder name.</source>
            <translation>Der Name der Karte kann nicht als Ordnername dienen.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="52" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>„%1“ liegt im Speicherordner der Karten; wählen Sie einen Ordner außerhalb.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="219" />
            <source>Exporting…</source>
            <translation>Wird exportiert…</translation>
        </message>
    </context>
    <context>
        <name>projectService</name>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="122" />
            <source>Loading map…</source>
            <translation>Karte wird geladen…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="123" />
            <source>Loading project…</source>
            <translation>Projekt wird geladen…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="137" />
            <source>Recovered map %1</source>
            <translation>Wiederhergestellte Karte %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="153" />
            <source>Its unreadable files were moved aside, unchanged: %1.</source>
            <translation>Seine unlesbaren Dateien wurden unverändert beiseitegelegt: %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="158" />
            <source>Maps made again from their layers: %1; their names, descriptions and boundaries are lost.</source>
            <translation>Aus ihren Ebenen neu erstellte Karten: %1; ihre Namen, Beschreibungen und Grenzen gehen verloren.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="165" />
            <source>Not every map made again could be stored.</source>
            <translation>Nicht jede neu erstellte Karte konnte gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ExportLayersController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ExportLayersController.cpp" line="205" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Ein anderer Export läuft noch. Warten Sie, bis er fertig ist, oder brechen Sie ihn ab.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ImportImagesController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="76" />
            <source>TIFF image</source>
            <translation>TIFF-Bild</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="78" />
            <source>JPEG images</source>
            <translation>JPEG-Bilder</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="84" />
            <source>Allowed images</source>
            <translation>Zulässige Bilder</translation>
        </message>
    </context>
    <context>
        <name>style::annotation::Annotation</name>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48" />
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49" />
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50" />
            <source>Purple</source>
            <translation>Violett</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51" />
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52" />
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
    </context>
    <context>
        <name>zonationBackendInternal</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="151" />
            <source>Computing Zonation…</source>
            <translation>Zonierung wird berechnet…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Zonierung wird gezeichnet…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="233" />
            <source>Reading image…</source>
            <translation>Bild wird gelesen…</translation>
        </message>
    </context>
</TS>
