<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
    <context>
        <name>Acknowledgements</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Acknowledgements.qml" line="20" />
            <source>Acknowledgements</source>
            <translation>Подяки</translation>
        </message>
    </context>
    <context>
        <name>AnnotateMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="161" />
            <source>Point</source>
            <translation>Точка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="163" />
            <source>Line</source>
            <translation>Лінія</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="165" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="200" />
            <source>Click on the map to outline the hole</source>
            <translation>Клацніть на карті, щоб обвести отвір</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="201" />
            <source>Click on the map to add points, drag a point to move it</source>
            <translation>Клацайте на карті, щоб додати точки; перетягніть точку, щоб зсунути її</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="202" />
            <source>Drag a point to move it</source>
            <translation>Перетягніть точку, щоб зсунути її</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="209" />
            <source>An outline takes at most 1,000 points: accept the shape or move its points</source>
            <translation>Контур має щонайбільше 1000 точок: прийміть форму або зсуньте її точки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="217" />
            <source>The border crosses itself: move the points apart to accept the shape</source>
            <translation>Межа перетинає сама себе: розведіть точки, щоб прийняти форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="224" />
            <source>Add hole</source>
            <translation>Додати отвір</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="232" />
            <source>Remove</source>
            <translation>Прибрати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="239" />
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="251" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
    </context>
    <context>
        <name>AnnotationAttachmentsViewer</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="49" />
            <source>%1 (file not found)</source>
            <translation>%1 (файл не знайдено)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="76" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>AnnotationCopyPanel</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="29" />
            <source>Copy all annotations to</source>
            <translation>Копіювати всі анотації до</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="43" />
            <source>Copy</source>
            <translation>Копіювати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="52" />
            <source>Make boundaries</source>
            <translation>Створити межі</translation>
        </message>
    </context>
    <context>
        <name>AnnotationDetails</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="51" />
            <source>Mean and deviation are given for points and areas on elevation and index layers</source>
            <translation>Середнє й відхилення подано для точок і областей на шарах висот та індексів</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="52" />
            <source>Mean and deviation are given on elevation and index layers</source>
            <translation>Середнє й відхилення подано на шарах висот та індексів</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="49" />
            <source>Computing statistics…</source>
            <translation>Обчислення статистики…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="56" />
            <source>Mean: %1
Deviation: %2
Area of pixels measured: %3</source>
            <translation>Середнє: %1
Відхилення: %2
Площа виміряних пікселів: %3</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="64" />
            <source>View photos</source>
            <translation>Переглянути фото</translation>
        </message>
    </context>
    <context>
        <name>AnnotationEditor</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="32" />
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="64" />
            <source>Filled</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="76" />
            <source>Description</source>
            <translation>Опис</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="84" />
            <source>Edit shape</source>
            <translation>Змінити форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="94" />
            <source>This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.</source>
            <translation>Ця форма має понад 1000 точок: можна змінити назву, колір і фото, але не форму.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="111" />
            <source>Save</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="118" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="124" />
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
    </context>
    <context>
        <name>AnnotationListing</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="50" />
            <source>Import annotations</source>
            <translation>Імпортувати анотації</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="51" />
            <source>Geometry files (*.geojson *.json *.kml *.zip)</source>
            <translation>Файли геометрії (*.geojson *.json *.kml *.zip)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="57" />
            <source>Import geotagged photos</source>
            <translation>Імпортувати фото з геомітками</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="59" />
            <source>Photos (*.jpg *.jpeg *.JPG *.JPEG)</source>
            <translation>Фото (*.jpg *.jpeg *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="65" />
            <source>Show annotations</source>
            <translation>Показати анотації</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="74" />
            <source>Show labels</source>
            <translation>Показати підписи</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="85" />
            <source>Colours</source>
            <translation>Кольори</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="107" />
            <source>Import…</source>
            <translation>Імпорт…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="113" />
            <source>Photos…</source>
            <translation>Фото…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="121" />
            <source>Copy…</source>
            <translation>Копіювати…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="130" />
            <source>Delete all</source>
            <translation>Видалити все</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="187" />
            <source>%n photo(s)</source>
            <translation>
                <numerusform>%n фото</numerusform>
                <numerusform>%n фото</numerusform>
                <numerusform>%n фото</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="210" />
            <source>No annotations on this layer yet. Use Annotate to add points, lines and areas.</source>
            <translation>На цьому шарі ще немає анотацій. Використайте «Анотувати», щоб додати точки, лінії й області.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="200" />
            <source>Focus on marker</source>
            <translation>Перейти до позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="56" />
            <source>Import markers</source>
            <translation>Імпортувати позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="71" />
            <source>Show markers</source>
            <translation>Показати позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="229" />
            <source>No markers yet</source>
            <translation>Позначок поки немає</translation>
        </message>
    </context>
    <context>
        <name>AnnotationPhotos</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="27" />
            <source>Attach a photo</source>
            <translation>Прикріпити фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</source>
            <translation>Зображення (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>All files (*)</source>
            <translation>Усі файли (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="40" />
            <source>Photos</source>
            <translation>Фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="43" />
            <source>Attach…</source>
            <translation>Прикріпити…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="48" />
            <source>View</source>
            <translation>Переглянути</translation>
        </message>
    </context>
    <context>
        <name>AnnotationTexts</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="11" />
            <source>Point</source>
            <translation>Точка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="12" />
            <source>Line</source>
            <translation>Лінія</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="13" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="14" />
            <source>Areas</source>
            <translation>Області</translation>
        </message>
    </context>
    <context>
        <name>Annotations</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="27" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Zones</source>
            <translation>Зони</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="28" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="57" />
            <source>Legend</source>
            <translation>Легенда</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="29" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Annotations</source>
            <translation>Анотації</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="30" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="58" />
            <source>Statistics</source>
            <translation>Статистика</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="56" />
            <source>Edit annotation</source>
            <translation>Змінити анотацію</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="24" />
            <source>Markers</source>
            <translation>Позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="60" />
            <source>Edit marker</source>
            <translation>Змінити позначку</translation>
        </message>
    </context>
    <context>
        <name>AttachmentModel</name>
        <message>
            <location filename="../../../core/models/AttachmentModel.cpp" line="37" />
            <source>Attachment %1</source>
            <translation>Вкладення %1</translation>
        </message>
    </context>
    <context>
        <name>Boundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Obstacle</source>
            <translation>Перешкода</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Boundary</source>
            <translation>Межа</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="85" />
            <source>Import obstacles</source>
            <translation>Імпортувати перешкоди</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="75" />
            <source>Import boundaries</source>
            <translation>Імпортувати межі</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>Vector files (*.zip *.shp *.kml *.geojson *.json)</source>
            <translation>Векторні файли (*.zip *.shp *.kml *.geojson *.json)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>All files (*)</source>
            <translation>Усі файли (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="46" />
            <source>Boundaries</source>
            <translation>Межі</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="59" />
            <source>Draw boundary</source>
            <translation>Намалювати межу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="67" />
            <source>Draw obstacle</source>
            <translation>Намалювати перешкоду</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="99" />
            <source>Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.</source>
            <translation>Клацайте на карті, щоб додати вершини, і перетягуйте вершину, щоб зсунути її. Клацніть частину або отвір, щоб вибрати; інструменти над ним додають, прибирають або приймають.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="106" />
            <source>Click on the map where the boundary starts.</source>
            <translation>Клацніть на карті там, де починається межа.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="113" />
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="124" />
            <source>Edit shape</source>
            <translation>Змінити форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="131" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="136" />
            <source>Save</source>
            <translation>Зберегти</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="178" />
            <source>Reuse as a new boundary</source>
            <translation>Використати як нову межу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="186" />
            <source>Edit</source>
            <translation>Змінити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="194" />
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="203" />
            <source>No boundaries yet. Draw one on the map or import a file.</source>
            <translation>Меж ще немає. Намалюйте межу на карті або імпортуйте файл.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="210" />
            <source>Trim layers</source>
            <translation>Обрізати шари</translation>
        </message>
    </context>
    <context>
        <name>BoundaryBackend</name>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Obstacle</source>
            <translation>Перешкода</translation>
        </message>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Boundary</source>
            <translation>Межа</translation>
        </message>
    </context>
    <context>
        <name>CaptureEventCircleRenderBackend</name>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="154" />
            <source>Invalid altitude</source>
            <translation>Неправильна висота</translation>
        </message>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="157" />
            <source>Invalid location</source>
            <translation>Неправильне місцезнаходження</translation>
        </message>
    </context>
    <context>
        <name>Comparison</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="38" />
            <source>Compare</source>
            <translation>Порівняти</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="48" />
            <source>Side by side</source>
            <translation>Поруч</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="51" />
            <source>Split</source>
            <translation>Розділення</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="66" />
            <source>Left map</source>
            <translation>Ліва карта</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="73" />
            <source>Right map</source>
            <translation>Права карта</translation>
        </message>
    </context>
    <context>
        <name>CustomPdfReportMenu</name>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="63" />
            <source>Customize PDF report</source>
            <translation>Налаштувати звіт PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="69" />
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="81" />
            <source>Address</source>
            <translation>Адреса</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="93" />
            <source>Email address</source>
            <translation>Адреса ел. пошти</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="111" />
            <source>Please enter a valid email address.</source>
            <translation>Введіть правильну адресу ел. пошти.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="116" />
            <source>Phone number</source>
            <translation>Номер телефону</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="152" />
            <source>Add logo</source>
            <translation>Додати логотип</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="159" />
            <source>Delete logo</source>
            <translation>Видалити логотип</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="167" />
            <source>Select image</source>
            <translation>Вибрати зображення</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="168" />
            <source>Images</source>
            <translation>Знімки</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="87" />
            <source>Projects</source>
            <translation>Проєкти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="135" />
            <source>Version %1 is available</source>
            <translation>Доступна версія %1</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="144" />
            <source>New map</source>
            <translation>Нова карта</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="150" />
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="156" />
            <source>Help</source>
            <translation>Довідка</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="182" />
            <source>Demo datasets</source>
            <translation>Демонстраційні набори даних</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="236" />
            <source>All projects</source>
            <translation>Усі проєкти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="267" />
            <source>Without group</source>
            <translation>Без групи</translation>
        </message>
    </context>
    <context>
        <name>DashboardBackend</name>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>All projects</source>
            <translation>Усі проєкти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Farms</source>
            <translation>Господарства</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Clients</source>
            <translation>Клієнти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Organizations</source>
            <translation>Організації</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop types</source>
            <translation>Типи культур</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop varieties</source>
            <translation>Сорти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="91" />
            <source>(reversed)</source>
            <translation>(зворотний)</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="92" />
            <source>Sort by modification date</source>
            <translation>Сортувати за датою зміни</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="93" />
            <source>Sort by name</source>
            <translation>Сортувати за назвою</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="272" />
            <source>RGB example</source>
            <translation>Приклад RGB</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="273" />
            <source>Example dataset using S.O.D.A with eBee Plus</source>
            <translation>Демонстраційний набір S.O.D.A з eBee Plus</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="275" />
            <source>Multispectral example</source>
            <translation>Мультиспектральний приклад</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="277" />
            <source>Example dataset using Alderwick with eBee Plus</source>
            <translation>Демонстраційний набір Alderwick з eBee Plus</translation>
        </message>
    </context>
    <context>
        <name>DashboardSidebar</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="36" />
            <source>The file cannot be read.</source>
            <translation>Не вдається прочитати файл.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="37" />
            <source>The file is not a valid camera parameters file.</source>
            <translation>Файл не є правильним файлом параметрів камери.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="50" />
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="56" />
            <source>Camera parameters file</source>
            <translation>Файл параметрів камери</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="64" />
            <source>None</source>
            <translation>Немає</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="80" />
            <source>Choose</source>
            <translation>Вибрати</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="84" />
            <source>Remove</source>
            <translation>Прибрати</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="92" />
            <source>Language and region</source>
            <translation>Мова й регіон</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="94" />
            <source>Units</source>
            <translation>Одиниці</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="96" />
            <source>Data storage folder</source>
            <translation>Тека зберігання даних</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="98" />
            <source>Customize PDF report</source>
            <translation>Налаштувати звіт PDF</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="100" />
            <source>Acknowledgements</source>
            <translation>Подяки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="113" />
            <source>Log out</source>
            <translation>Вийти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="125" />
            <source>Help</source>
            <translation>Довідка</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="165" />
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="26" />
            <source>Knowledge base</source>
            <translation>База знань</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="27" />
            <source>Video tutorials</source>
            <translation>Відеоуроки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="28" />
            <source>Frequently asked questions</source>
            <translation>Поширені запитання</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="29" />
            <source>Community</source>
            <translation>Спільнота</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="30" />
            <source>Webinars</source>
            <translation>Вебінари</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="31" />
            <source>Contact support</source>
            <translation>Зв’язатися з підтримкою</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="158" />
            <source>This build offers no help pages.</source>
            <translation>У цій збірці немає сторінок довідки.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="202" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
    </context>
    <context>
        <name>DataStorageFolder</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="25" />
            <source>Data storage folder</source>
            <translation>Тека зберігання даних</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="40" />
            <source>The data storage folder cannot be used. Please choose another folder.</source>
            <translation>Теку зберігання даних не можна використати. Виберіть іншу теку.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="46" />
            <source>Choose folder</source>
            <translation>Вибрати теку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="53" />
            <source>Choose the data storage folder</source>
            <translation>Виберіть теку зберігання даних</translation>
        </message>
    </context>
    <context>
        <name>ExportAnnotationsOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="28" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile в архіві (*.zip)</translation>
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
            <translation>Шар</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="73" />
            <source>%1 of %2 checked</source>
            <translation>позначено %1 з %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="79" />
            <source>All</source>
            <translation>Усе</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="86" />
            <source>None</source>
            <translation>Немає</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="119" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архіві)</translation>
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
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="116" />
            <source>No annotations to export.</source>
            <translation>Немає анотацій для експорту.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="141" />
            <source>Export annotations</source>
            <translation>Експортувати анотації</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="49" />
            <source>Annotations</source>
            <translation>Анотації</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="55" />
            <source>Markers</source>
            <translation>Позначки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="125" />
            <source>No markers to export.</source>
            <translation>Немає позначок для експорту.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="150" />
            <source>Export markers</source>
            <translation>Експортувати позначки</translation>
        </message>
    </context>
    <context>
        <name>ExportBoundariesOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="21" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile в архіві (*.zip)</translation>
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
            <translation>Усе</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="73" />
            <source>None in this project.</source>
            <translation>У цьому проєкті немає.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="82" />
            <source>Boundaries</source>
            <translation>Межі</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="88" />
            <source>Field boundaries</source>
            <translation>Межі полів</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="93" />
            <source>Obstacles</source>
            <translation>Перешкоди</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="98" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архіві)</translation>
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
            <translation>Атрибути</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Name of each polygon</source>
            <translation>Назва кожного полігона</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Client, farm and field</source>
            <translation>Клієнт, господарство й поле</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="117" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="127" />
            <source>Export boundaries</source>
            <translation>Експортувати межі</translation>
        </message>
    </context>
    <context>
        <name>ExportCsvOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="45" />
            <source>Statistics</source>
            <translation>Статистика</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and marker statistics of the checked layers, as CSV files.</source>
            <translation>Статистика шарів і позначок позначених шарів у вигляді файлів CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and annotation statistics of the checked layers, as CSV files.</source>
            <translation>Статистика шарів і анотацій позначених шарів у вигляді файлів CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="57" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="61" />
            <source>All</source>
            <translation>Усе</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="68" />
            <source>None</source>
            <translation>Немає</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The map has no elevation or index layer.</source>
            <translation>У карті немає шару висот чи індексу.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The project has no elevation or index layer.</source>
            <translation>У проєкті немає шару висот чи індексу.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="112" />
            <source>Decimal separator</source>
            <translation>Десятковий роздільник</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Point (1.5)</source>
            <translation>Точка (1.5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Comma (1,5)</source>
            <translation>Кома (1,5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="131" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="143" />
            <source>Export statistics into</source>
            <translation>Експортувати статистику до</translation>
        </message>
        <message>
            <source>Tick the layers whose statistics to export.</source>
            <translation>Позначте шари, статистику яких потрібно експортувати.</translation>
        </message>
    </context>
    <context>
        <name>ExportCustomizedPdfToggle</name>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="46" />
            <source>Standard PDF</source>
            <translation>Стандартний PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="56" />
            <source>Custom PDF</source>
            <translation>Власний PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="68" />
            <source>To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.</source>
            <translation>Щоб створити власний звіт, введіть контактні дані на початковій сторінці в розділі Налаштування › Налаштувати звіт PDF.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersBackend</name>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="170" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="369" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Інший експорт ще триває. Дочекайтеся його завершення або скасуйте його.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="217" />
            <source>No image layer is checked for export.</source>
            <translation>Для експорту не позначено жодного шару зображення.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="226" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Назву шару «%1» не можна використати як назву файлу.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="230" />
            <source>The file of the layer "%1" is missing.</source>
            <translation>Бракує файлу шару «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="243" />
            <source>The layer "%1" is not loaded.</source>
            <translation>Шар «%1» не завантажено.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="276" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="290" />
            <source>The export folder may not lie in the storage's Data folder.</source>
            <translation>Тека експорту не може лежати в теці Data сховища.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="311" />
            <source>The file %1 would replace a layer's own data.</source>
            <translation>Файл %1 замінив би власні дані шару.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="387" />
            <source>The file %1 cannot be replaced: it is read-only or not a file.</source>
            <translation>Файл %1 не можна замінити: він лише для читання або не є файлом.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="395" />
            <source>Cannot write %1: %2</source>
            <translation>Не вдається записати %1: %2</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="404" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="455" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="477" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="497" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="511" />
            <source>Could not write %1.</source>
            <translation>Не вдалося записати %1.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersOptions</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="51" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="57" />
            <source>Select layers</source>
            <translation>Вибрати шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Visual</source>
            <translation>Візуальний</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Orthomosaic</source>
            <translation>Ортомозаїка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no visual layer yet</source>
            <translation>Візуального шару поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no orthomosaic yet</source>
            <translation>Ортомозаїки поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Elevation</source>
            <translation>Висота</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Surface Model</source>
            <translation>Модель поверхні</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no elevation layer yet</source>
            <translation>Шару висот поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no surface model yet</source>
            <translation>Моделі поверхні поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="76" />
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="100" />
            <source>Export settings</source>
            <translation>Параметри експорту</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="105" />
            <source>Overviews (image pyramids)</source>
            <translation>Огляди (піраміди зображень)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>No overviews</source>
            <translation>Без оглядів</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>Embedded overviews</source>
            <translation>Вбудовані огляди</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="114" />
            <source>Image scale</source>
            <translation>Масштаб знімка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="132" />
            <source>Total export size (approx.):</source>
            <translation>Загальний розмір експорту (прибл.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="137" />
            <source>Calculating…</source>
            <translation>Обчислення…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="145" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="156" />
            <source>Export layers to</source>
            <translation>Експортувати шари до</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersSelection</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportLayersSelection.qml" line="39" />
            <source>Include elevation</source>
            <translation>Додати висоту</translation>
        </message>
    </context>
    <context>
        <name>ExportMenu</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>There are no annotations yet</source>
            <translation>Анотацій поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="63" />
            <source>There are no boundaries yet</source>
            <translation>Меж поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="50" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="57" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="58" />
            <source>Annotations</source>
            <translation>Анотації</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Boundaries</source>
            <translation>Межі</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>Zones</source>
            <translation>Зони</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="64" />
            <source>CSV statistics</source>
            <translation>Статистика CSV</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="65" />
            <source>Snapshot</source>
            <translation>Знімок</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="66" />
            <source>PDF report</source>
            <translation>Звіт PDF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="67" />
            <source>Share to Brenmark</source>
            <translation>Поширити в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Markers</source>
            <translation>Позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>There are no markers yet</source>
            <translation>Позначок поки немає</translation>
        </message>
    </context>
    <context>
        <name>ExportPdfOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="163" />
            <source>There are no markers yet</source>
            <translation>Позначок поки немає</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="89" />
            <source>PDF report</source>
            <translation>Звіт PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="93" />
            <source>Select options</source>
            <translation>Вибрати параметри</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="110" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="130" />
            <source>Annotations of these colours</source>
            <translation>Анотації цих кольорів</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="157" />
            <source>Include markers</source>
            <translation>Додати позначки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="164" />
            <source>Include basemap</source>
            <translation>Додати підкладку</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="169" />
            <source>Paper size</source>
            <translation>Розмір паперу</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="182" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="193" />
            <source>Save PDF report</source>
            <translation>Зберегти звіт PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="195" />
            <source>PDF document (*.pdf)</source>
            <translation>Документ PDF (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>ExportSnapshotOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="51" />
            <source>Snapshot</source>
            <translation>Знімок</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="56" />
            <source>Extent</source>
            <translation>Охоплення</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="61" />
            <source>Current view</source>
            <translation>Поточний вигляд</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="68" />
            <source>Full map</source>
            <translation>Уся карта</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="75" />
            <source>Quality</source>
            <translation>Якість</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="85" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show markers</source>
            <translation>Показати позначки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show annotations</source>
            <translation>Показати анотації</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="103" />
            <source>Show labels</source>
            <translation>Показати підписи</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="111" />
            <source>Include basemap</source>
            <translation>Додати підкладку</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="119" />
            <source>Resolution</source>
            <translation>Роздільність</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="121" />
            <source>Dimensions</source>
            <translation>Розміри</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="123" />
            <source>File size</source>
            <translation>Розмір файлу</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="130" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="141" />
            <source>Save snapshot</source>
            <translation>Зберегти знімок</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="143" />
            <source>PNG image (*.png)</source>
            <translation>Зображення PNG (*.png)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="144" />
            <source>JPEG image (*.jpeg *.jpg)</source>
            <translation>Зображення JPEG (*.jpeg *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>ExportZonationOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="21" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архіві)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="22" />
            <source>Shapefile (files)</source>
            <translation>Shapefile (файли)</translation>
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
            <translation>Зони</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="73" />
            <source>The project has no zone layers yet.</source>
            <translation>У проєкті ще немає шарів зон.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="76" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="88" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="98" />
            <source>Export zones into a folder</source>
            <translation>Експортувати зони до теки</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <location filename="../../../core/services/overlay/qml/Workspace/Dialogs/FileDialog.qml" line="9" />
            <source>Choose a folder</source>
            <translation>Виберіть теку</translation>
        </message>
    </context>
    <context>
        <name>GettingStarted</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="36" />
            <source>Getting started</source>
            <translation>Початок роботи</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="46" />
            <source>Create a map from your drone images: start with a new map and add the images of a flight.</source>
            <translation>Створіть карту зі знімків дрона: почніть нову карту й додайте знімки польоту.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="47" />
            <source>Create a project from your drone images: start with a new project and add the images of a flight.</source>
            <translation>Створіть проєкт зі знімків дрона: почніть новий проєкт і додайте знімки польоту.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New map</source>
            <translation>Нова карта</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New project</source>
            <translation>Новий проєкт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="65" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>GlobalProgressBar</name>
        <message>
            <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
    </context>
    <context>
        <name>ImportDetailsSidebar</name>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="37" />
            <source>JPEG images</source>
            <translation>Зображення JPEG</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="38" />
            <source>Allowed images</source>
            <translation>Дозволені знімки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="135" />
            <source>Import details</source>
            <translation>Відомості про імпорт</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="164" />
            <source>We are sorry.</source>
            <translation>Перепрошуємо.</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="180" />
            <source>Learn more</source>
            <translation>Докладніше</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="186" />
            <source>Image source</source>
            <translation>Джерело знімка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="199" />
            <source>Image file information</source>
            <translation>Відомості про файл знімка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="205" />
            <source>Acquisition</source>
            <translation>Зйомка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="212" />
            <source>Reflectance targets</source>
            <translation>Еталони відбиття</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="226" />
            <source>Add more images</source>
            <translation>Додати ще знімки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="234" />
            <source>Import images</source>
            <translation>Імпортувати знімки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="235" />
            <source>Import folder</source>
            <translation>Імпортувати теку</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="276" />
            <source>Start processing</source>
            <translation>Почати обробку</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="254" />
            <source>Discard images</source>
            <translation>Відкинути знімки</translation>
        </message>
    </context>
    <context>
        <name>ImportGeoTiffBackend</name>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="220" />
            <source>Importing GeoTIFF…</source>
            <translation>Імпорт GeoTIFF…</translation>
        </message>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="345" />
            <source>Creating overviews…</source>
            <translation>Створення оглядів…</translation>
        </message>
    </context>
    <context>
        <name>ImportImages</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="53" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="107" />
            <source>Import folder</source>
            <translation>Імпортувати теку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="54" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="131" />
            <source>Import orthomosaic</source>
            <translation>Імпортувати ортомозаїку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="55" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="106" />
            <source>Import images</source>
            <translation>Імпортувати знімки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="91" />
            <source>Import files</source>
            <translation>Імпортувати файли</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="99" />
            <source>Import drone flight images to create a map</source>
            <translation>Імпортуйте знімки польоту дрона, щоб створити карту</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="124" />
            <source>Open previously created orthomosaic</source>
            <translation>Відкрити раніше створену ортомозаїку</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorBackend</name>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="41" />
            <source>Invalid character</source>
            <translation>Недопустимий символ</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="43" />
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="68" />
            <source>Invalid formula</source>
            <translation>Неправильна формула</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="50" />
            <source>Syntax error</source>
            <translation>Синтаксична помилка</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="52" />
            <source>Missing brackets</source>
            <translation>Бракує дужок</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="55" />
            <source>Incorrect brackets</source>
            <translation>Неправильні дужки</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="57" />
            <source>Incorrect argument count</source>
            <translation>Неправильна кількість аргументів</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="59" />
            <source>Unexpected symbol</source>
            <translation>Неочікуваний символ</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="61" />
            <source>Variable not available</source>
            <translation>Змінна недоступна</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="63" />
            <source>Formula too long</source>
            <translation>Задовга формула</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="65" />
            <source>Too many nested brackets</source>
            <translation>Забагато вкладених дужок</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="209" />
            <source>Saving Custom Index…</source>
            <translation>Збереження власного індексу…</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="109" />
            <source>Custom index</source>
            <translation>Власний індекс</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="114" />
            <source>Source layer</source>
            <translation>Вихідний шар</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="130" />
            <source>Bands: %1</source>
            <translation>Канали: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="133" />
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="138" />
            <source>Index name</source>
            <translation>Назва індексу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="143" />
            <source>Formula</source>
            <translation>Формула</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="183" />
            <source>%1 at character %2</source>
            <translation>%1 у символі %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="211" />
            <source>A stored index already has this name with another formula.</source>
            <translation>Збережений індекс уже має цю назву з іншою формулою.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="215" />
            <source>Stored formulas</source>
            <translation>Збережені формули</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="241" />
            <source>Delete this formula</source>
            <translation>Видалити цю формулу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="251" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview</source>
            <translation>Попередній перегляд</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="258" />
            <source>Generate</source>
            <translation>Створити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="267" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview: %1</source>
            <translation>Попередній перегляд: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexGenerator</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="32" />
            <source>near-infrared and blue</source>
            <translation>ближній ІЧ і синій</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="33" />
            <source>near-infrared and green</source>
            <translation>ближній ІЧ і зелений</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="34" />
            <source>near-infrared, red edge and red</source>
            <translation>ближній ІЧ, red edge і червоний</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="38" />
            <source>near-infrared, red and green</source>
            <translation>ближній ІЧ, червоний і зелений</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="36" />
            <source>near-infrared and red edge</source>
            <translation>ближній ІЧ і red edge</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="37" />
            <source>near-infrared and red</source>
            <translation>ближній ІЧ і червоний</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="39" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="41" />
            <source>red, green and blue</source>
            <translation>червоний, зелений і синій</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="40" />
            <source>thermal infrared</source>
            <translation>тепловий ІЧ</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="70" />
            <source>Indices</source>
            <translation>Індекси</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="75" />
            <source>Source layer</source>
            <translation>Вихідний шар</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="91" />
            <source>No layer of this project has two bands or more. Indices are made from an orthomosaic's colour or multispectral bands.</source>
            <translation>Жоден шар проєкту не має двох чи більше каналів. Індекси будуються з кольорових або мультиспектральних каналів ортомозаїки.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="96" />
            <source>Indices to make</source>
            <translation>Індекси для створення</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="129" />
            <source>Not offered, the layer lacks the bands they need: %1.</source>
            <translation>Не пропонуються: шару бракує потрібних каналів: %1.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="148" />
            <source>Generate %1 indices</source>
            <translation>Створити індекси: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="149" />
            <source>Generate</source>
            <translation>Створити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="159" />
            <source>Custom formula…</source>
            <translation>Власна формула…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="48" />
            <source>Thermal</source>
            <translation>Тепловий</translation>
        </message>
    </context>
    <context>
        <name>IndexGeneratorBackend</name>
        <message>
            <location filename="../../../core/services/indexgenerator/IndexGeneratorBackend.cpp" line="127" />
            <source>Generating Indices…</source>
            <translation>Створення індексів…</translation>
        </message>
    </context>
    <context>
        <name>IndexService</name>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="246" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere.</source>
            <translation>Формула не дає значення в жодному пікселі шару, наприклад якщо скрізь ділить на нуль.</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="294" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere. No layer was made.</source>
            <translation>Формула не дає значення в жодному пікселі шару, наприклад якщо скрізь ділить на нуль. Шар не створено.</translation>
        </message>
    </context>
    <context>
        <name>LanguageAndRegion</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="22" />
            <source>Language</source>
            <translation>Мова</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="34" />
            <source>Country</source>
            <translation>Країна</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="47" />
            <source>The language changes when you leave this page.</source>
            <translation>Мова зміниться, коли ви залишите цю сторінку.</translation>
        </message>
    </context>
    <context>
        <name>LayerStatistics</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="42" />
            <source>Computing…</source>
            <translation>Обчислення…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Whole layer</source>
            <translation>Увесь шар</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Covered ground</source>
            <translation>Покрита площа</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="59" />
            <source>Shown in color</source>
            <translation>Показано в кольорі</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="78" />
            <source>Mean</source>
            <translation>Середнє</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="84" />
            <source>Standard deviation</source>
            <translation>Стандартне відхилення</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="90" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
    </context>
    <context>
        <name>LayerVisualSettings</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="56" />
            <source>Type a number for both ends of the range.</source>
            <translation>Введіть число для обох кінців діапазону.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="58" />
            <source>The minimum must be below the maximum.</source>
            <translation>Мінімум має бути меншим за максимум.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="60" />
            <source>The range must lie between %1 and %2.</source>
            <translation>Діапазон має лежати між %1 і %2.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="91" />
            <source>Color map</source>
            <translation>Колірна шкала</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="120" />
            <source>Range (%1)</source>
            <translation>Діапазон (%1)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="121" />
            <source>Range</source>
            <translation>Діапазон</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="157" />
            <source>Hide values outside the range</source>
            <translation>Приховати значення поза діапазоном</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="167" />
            <source>Equalize the histogram</source>
            <translation>Вирівняти гістограму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="177" />
            <source>Reset</source>
            <translation>Скинути</translation>
        </message>
    </context>
    <context>
        <name>Localization</name>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="35" />
            <source>Language and units</source>
            <translation>Мова й одиниці</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="43" />
            <source>Language</source>
            <translation>Мова</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="58" />
            <source>Country</source>
            <translation>Країна</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="73" />
            <source>Units</source>
            <translation>Одиниці</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Metric</source>
            <translation>Метрична</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Imperial</source>
            <translation>Імперська</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="94" />
            <source>Apply</source>
            <translation>Застосувати</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="101" />
            <source>Log out</source>
            <translation>Вийти</translation>
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <location filename="../../../login/qml/Login.qml" line="59" />
            <source>Sign in to your account</source>
            <translation>Увійдіть у свій обліковий запис</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="67" />
            <source>E-mail</source>
            <translation>Ел. пошта</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="77" />
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="87" />
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="108" />
            <source>Log in</source>
            <translation>Увійти</translation>
        </message>
    </context>
    <context>
        <name>MapBoundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="205" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="217" />
            <source>Add part</source>
            <translation>Додати частину</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="225" />
            <source>Add hole</source>
            <translation>Додати отвір</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove hole</source>
            <translation>Прибрати отвір</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove part</source>
            <translation>Прибрати частину</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="240" />
            <source>Done</source>
            <translation>Готово</translation>
        </message>
    </context>
    <context>
        <name>MapService</name>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="146" />
            <source>Please enter a valid basemap URL</source>
            <translation>Введіть правильну URL-адресу підкладки</translation>
        </message>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="148" />
            <source>'%1' not supported</source>
            <translation>«%1» не підтримується</translation>
        </message>
    </context>
    <context>
        <name>MeasurementMapOverlay</name>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="89" />
            <source>Distance</source>
            <translation>Відстань</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="91" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="120" />
            <source>Click on the map to outline an area</source>
            <translation>Клацніть на карті, щоб обвести область</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="121" />
            <source>Click on the map to measure a distance</source>
            <translation>Клацніть на карті, щоб виміряти відстань</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="125" />
            <source>Area: %1</source>
            <translation>Площа: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="126" />
            <source>Distance: %1</source>
            <translation>Відстань: %1</translation>
        </message>
    </context>
    <context>
        <name>MeasurementSystemHelper</name>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="71" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="100" />
            <source>ft</source>
            <translation>фут</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="71" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="104" />
            <source>m</source>
            <translation>м</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="73" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="80" />
            <source>ac</source>
            <translation>акр</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="73" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="82" />
            <source>ha</source>
            <translation>га</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="75" />
            <source>in/px</source>
            <translation>дюйм/пкс</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="75" />
            <source>cm/px</source>
            <translation>см/пкс</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="84" />
            <source>ft²</source>
            <translation>фут²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="86" />
            <source>km²</source>
            <translation>км²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="88" />
            <source>m²</source>
            <translation>м²</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="96" />
            <source>cm</source>
            <translation>см</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="98" />
            <source>in</source>
            <translation>дюйм</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="102" />
            <source>km</source>
            <translation>км</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="106" />
            <source>mi</source>
            <translation>миля</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="279" />
            <source>%1 x %2 pixels</source>
            <translation>%1 × %2 пікселів</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="356" />
            <source>Length</source>
            <translation>Довжина</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="360" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="372" />
            <source>Location</source>
            <translation>Місцезнаходження</translation>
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
            <translation>Не вдалося видалити</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36" />
            <source>Cannot remove map '%1'.</source>
            <translation>Не вдається видалити карту «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37" />
            <source>Cannot remove project '%1'.</source>
            <translation>Не вдається видалити проєкт «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40" />
            <source>Cannot remove: '%1'.</source>
            <translation>Не вдається видалити: «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43" />
            <source>Cannot remove the following map files: %1</source>
            <translation>Не вдається видалити такі файли карти: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44" />
            <source>Cannot remove the following project files: %1</source>
            <translation>Не вдається видалити такі файли проєкту: %1</translation>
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
            <translation>Помилка завантаження файлу</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51" />
            <source>Cannot load the GeoTIFF file '%1'.</source>
            <translation>Не вдається завантажити файл GeoTIFF «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52" />
            <source>The map will now be discarded.</source>
            <translation>Карту буде видалено.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264" />
            <source>Do you want to save the log files (needed for further analysis by support)?</source>
            <translation>Зберегти файли журналів (потрібні підтримці для аналізу)?</translation>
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
            <translation>Не вдалося зберегти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58" />
            <source>Could not save boundary '%1'.</source>
            <translation>Не вдалося зберегти межу «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60" />
            <source>Boundary error</source>
            <translation>Помилка межі</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61" />
            <source>Failed to add a new boundary</source>
            <translation>Не вдалося додати нову межу</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64" />
            <source>Cannot load the file '%1'.</source>
            <translation>Не вдається завантажити файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70" />
            <source>Failed to stitch images</source>
            <translation>Не вдалося зшити знімки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67" />
            <source>An error occurred while stitching the images.</source>
            <translation>Під час зшивання знімків сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71" />
            <source>An error occurred while stitching the images. The map will now be discarded.</source>
            <translation>Під час зшивання знімків сталася помилка. Карту буде видалено.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="754" />
            <source>Failed to export</source>
            <translation>Помилка експорту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="376" />
            <source>An error occurred while exporting.</source>
            <translation>Під час експорту сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80" />
            <source>Failed to trim layers</source>
            <translation>Не вдалося обрізати шари</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81" />
            <source>One or more layers could not be trimmed.</source>
            <translation>Не вдалося обрізати один або кілька шарів.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83" />
            <source>Index generation failed</source>
            <translation>Не вдалося створити індекс</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84" />
            <source>One or more indices could not be generated.</source>
            <translation>Не вдалося створити один або кілька індексів.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87" />
            <source>To access this map please download and install the latest version of %1.</source>
            <translation>Щоб відкрити цю карту, завантажте й установіть останню версію %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90" />
            <source>To access this project please download and install the latest version of %1.</source>
            <translation>Щоб відкрити цей проєкт, завантажте й установіть останню версію %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94" />
            <source>Failed to create folders</source>
            <translation>Не вдалося створити теки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95" />
            <source>Could not create required application folders.</source>
            <translation>Не вдалося створити потрібні теки застосунку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97" />
            <source>Interacting with maps will not be possible.</source>
            <translation>Працювати з картами буде неможливо.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98" />
            <source>Interacting with projects will not be possible.</source>
            <translation>Працювати з проєктами буде неможливо.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100" />
            <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
            <translation>Переконайтеся, що маєте права на запис до теки зберігання, або змініть теку в налаштуваннях</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104" />
            <source>Confirm to cancel download</source>
            <translation>Підтвердьте скасування завантаження</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105" />
            <source>Stop downloading and leave the satellite data tool?</source>
            <translation>Перервати завантаження й закрити інструмент супутникових даних?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108" />
            <source>Failed to compute zonation</source>
            <translation>Не вдалося обчислити зонування</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109" />
            <source>Zonation for layer '%1' could not be computed.</source>
            <translation>Не вдалося обчислити зонування шару «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113" />
            <source>The markers have an invalid format.</source>
            <translation>Позначки мають неправильний формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114" />
            <source>The annotations have an invalid format.</source>
            <translation>Анотації мають неправильний формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117" />
            <source>File '%1' does not contain any supported geometry.</source>
            <translation>Файл «%1» не містить підтримуваної геометрії.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120" />
            <source>Map database in folder '%1' could not be opened.</source>
            <translation>Не вдалося відкрити базу карт у теці «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122" />
            <source>Project database in folder '%1' could not be opened.</source>
            <translation>Не вдалося відкрити базу проєктів у теці «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125" />
            <source>Satellite download limit reached</source>
            <translation>Досягнуто ліміту завантажень супутникових даних</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126" />
            <source>You have reached your monthly satellite data download limit. Please contact support.</source>
            <translation>Досягнуто місячного ліміту завантаження супутникових даних. Зверніться до підтримки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131" />
            <source>Could not save obstacle '%1'.</source>
            <translation>Не вдалося зберегти перешкоду «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133" />
            <source>Obstacle error</source>
            <translation>Помилка перешкоди</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134" />
            <source>Failed to add a new obstacle</source>
            <translation>Не вдалося додати нову перешкоду</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136" />
            <source>Map database in folder '%1' could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
            <translation>Не вдалося закрити базу карт у теці «%1»; карти можуть відкриватися неправильно. Закрийте й знову відкрийте застосунок.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139" />
            <source>Project database in folder '%1' could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
            <translation>Не вдалося закрити базу проєктів у теці «%1»; проєкти можуть відкриватися неправильно. Закрийте й знову відкрийте застосунок.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145" />
            <source>The boundaries have an invalid format.</source>
            <translation>Межі мають неправильний формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148" />
            <source>The obstacles have an invalid format.</source>
            <translation>Перешкоди мають неправильний формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150" />
            <source>Failed to find folder</source>
            <translation>Теку не знайдено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151" />
            <source>Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified in the settings menu is accessible.</source>
            <translation>Теку зберігання не знайдено. Переконайтеся, що «Тека зберігання даних», указана в налаштуваннях, доступна.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155" />
            <source>Root folder selected</source>
            <translation>Вибрано кореневу теку</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156" />
            <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was '%1').</source>
            <translation>Коренева тека диска не може бути текою зберігання (вибрано: «%1»).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="761" />
            <source>Import failed</source>
            <translation>Помилка імпорту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161" />
            <source>Map '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Карту «%1» не вдалося імпортувати через брак місця на пристрої.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164" />
            <source>Project '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Проєкт «%1» не вдалося імпортувати через брак місця на пристрої.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169" />
            <source>Map '%1' already exists and will not be imported, please use the existing map.</source>
            <translation>Карта «%1» уже існує й не буде імпортована; використайте наявну карту.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172" />
            <source>Project '%1' already exists and will not be imported, please use the existing project.</source>
            <translation>Проєкт «%1» уже існує й не буде імпортований; використайте наявний проєкт.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308" />
            <source>Migration failed</source>
            <translation>Помилка міграції</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177" />
            <source>Project '%1' already exists and will not be migrated, please use the existing project.</source>
            <translation>Проєкт «%1» уже існує й не буде перенесений; використайте наявний проєкт.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182" />
            <source>Map '%1' had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
            <translation>Під час імпорту вмісту карти «%1» сталися помилки. Переконайтеся, що карту не було вже імпортовано під іншою назвою.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185" />
            <source>Project '%1' had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
            <translation>Під час імпорту вмісту проєкту «%1» сталися помилки. Переконайтеся, що проєкт не було вже імпортовано під іншою назвою.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191" />
            <source>An error occurred while exporting the map.</source>
            <translation>Під час експорту карти сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192" />
            <source>An error occurred while exporting the project.</source>
            <translation>Під час експорту проєкту сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195" />
            <source>Failed to rename map '%1' to '%2'.</source>
            <translation>Не вдалося перейменувати карту «%1» на «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196" />
            <source>Failed to rename project '%1' to '%2'.</source>
            <translation>Не вдалося перейменувати проєкт «%1» на «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199" />
            <source>Failed to save map description: %1</source>
            <translation>Не вдалося зберегти опис карти: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200" />
            <source>Failed to save project description: %1</source>
            <translation>Не вдалося зберегти опис проєкту: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202" />
            <source>Failed to add attachment</source>
            <translation>Не вдалося додати вкладення</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203" />
            <source>Annotation attachment '%1' could not be added.</source>
            <translation>Не вдалося додати вкладення «%1» до анотації.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206" />
            <source>Holes are not supported in Brenmark</source>
            <translation>Brenmark не підтримує отворів</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207" />
            <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
            <translation>Вибрані анотації містять щонайменше один отвір. Brenmark поки не підтримує отворів; їх буде видалено під час вивантаження.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212" />
            <source>Cannot load old data</source>
            <translation>Неможливо завантажити старі дані</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213" />
            <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
            <translation>Ця версія %1 не може завантажити дані, створені у версіях, старіших за %2. Щоб отримати доступ до старих даних, видаліть цю версію %1 і встановіть версію %3. Якщо потрібен інсталятор цієї версії, зверніться до підтримки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219" />
            <source>Copy and create single polygons</source>
            <translation>Копіювати й створити окремі полігони</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220" />
            <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
            <translation>Під час створення окремих полігонів вкладення й опис не копіюються. Початковий полігон не змінюється.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224" />
            <source>Exceeded recommended image size</source>
            <translation>Перевищено рекомендований розмір знімка</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225" />
            <source>A square image with file size not larger than 1MB is recommended.</source>
            <translation>Рекомендовано квадратне зображення розміром не більше 1 МБ.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230" />
            <source>Failed to save custom PDF logo file, please try again.</source>
            <translation>Не вдалося зберегти логотип власного PDF, спробуйте ще раз.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234" />
            <source>Failed to save custom PDF data, please try again.</source>
            <translation>Не вдалося зберегти дані власного PDF, спробуйте ще раз.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237" />
            <source>Please try again in a moment</source>
            <translation>Спробуйте ще раз трохи згодом</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238" />
            <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
            <translation>На жаль, супутникові сервери зараз перевантажені. Зачекайте щонайменше 2 хвилини й спробуйте ще раз.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242" />
            <source>Log file error</source>
            <translation>Помилка файлів журналу</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243" />
            <source>Failed to gather %n log file(s).</source>
            <translation>
                <numerusform>Не вдалося зібрати %n файл журналу.</numerusform>
                <numerusform>Не вдалося зібрати %n файли журналу.</numerusform>
                <numerusform>Не вдалося зібрати %n файлів журналу.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="450" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="695" />
            <source>Confirm to discard changes</source>
            <translation>Підтвердьте скасування змін</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246" />
            <source>Are you sure you want to discard the changes for this obstacle?</source>
            <translation>Скасувати зміни цієї перешкоди?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250" />
            <source>Unable to detect sufficient disk space</source>
            <translation>Не вдається визначити, чи вистачить місця</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251" />
            <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
            <translation>Увага: у вибраній теці може забракнути місця, і збереження може несподівано не вдатися. Перевірте вільне місце й права на запис або виберіть іншу теку.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258" />
            <source>%n project(s) failed to remove farm '%1'.</source>
            <translation>
                <numerusform>У %n проєкті не вдалося прибрати господарство «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати господарство «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати господарство «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261" />
            <source>An error occurred while creating the map '%1', it will now be discarded.</source>
            <translation>Під час створення карти «%1» сталася помилка; її буде видалено.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269" />
            <source>%n project(s) failed to remove client '%1'.</source>
            <translation>
                <numerusform>У %n проєкті не вдалося прибрати клієнта «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати клієнта «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати клієнта «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273" />
            <source>%n project(s) failed to remove organization '%1'.</source>
            <translation>
                <numerusform>У %n проєкті не вдалося прибрати організацію «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати організацію «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати організацію «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277" />
            <source>%n project(s) failed to remove crop type '%1'.</source>
            <translation>
                <numerusform>У %n проєкті не вдалося прибрати тип культури «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати тип культури «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати тип культури «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281" />
            <source>%n project(s) failed to remove crop variety '%1'.</source>
            <translation>
                <numerusform>У %n проєкті не вдалося прибрати сорт «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати сорт «%1».</numerusform>
                <numerusform>У %n проєктах не вдалося прибрати сорт «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296" />
            <source>Failed to set project group</source>
            <translation>Не вдалося задати групу проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285" />
            <source>Failed to set the farm to '%1'.</source>
            <translation>Не вдалося задати господарство «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288" />
            <source>Failed to set the client to '%1'.</source>
            <translation>Не вдалося задати клієнта «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291" />
            <source>Failed to set the organization to '%1'.</source>
            <translation>Не вдалося задати організацію «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294" />
            <source>Failed to set the crop type to '%1'.</source>
            <translation>Не вдалося задати тип культури «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297" />
            <source>Failed to set the crop variety to '%1'.</source>
            <translation>Не вдалося задати сорт «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299" />
            <source>Satellite data import failed</source>
            <translation>Помилка імпорту супутникових даних</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300" />
            <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
            <translation>Імпорт супутникових даних не вдався через проблеми в постачальника даних.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304" />
            <source>Layer creation failed</source>
            <translation>Не вдалося створити шар</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305" />
            <source>The creation of layers from the days you selected failed.</source>
            <translation>Не вдалося створити шари за вибраними днями.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309" />
            <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
            <translation>Проєкти перенесено, але одну або кілька груп проєктів перенести не вдалося. Перевірте групи: можливо, їх доведеться задати вручну</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315" />
            <source>Failed to import images with GPS information as markers.</source>
            <translation>Не вдалося імпортувати знімки з даними GPS як позначки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317" />
            <source>Failed to import images with GPS information as annotations.</source>
            <translation>Не вдалося імпортувати знімки з даними GPS як анотації.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="439" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="563" />
            <source>Warning loading file</source>
            <translation>Попередження під час завантаження файлу</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321" />
            <source>Failed to import one or more images with GPS information as markers.</source>
            <translation>Не вдалося імпортувати один або кілька знімків з даними GPS як позначки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324" />
            <source>Failed to import one or more images with GPS information as annotations.</source>
            <translation>Не вдалося імпортувати один або кілька знімків з даними GPS як анотації.</translation>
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
            <translation>Мало місця на диску</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329" />
            <source>Low storage space detected for creating the temporary files.</source>
            <translation>Мало місця для тимчасових файлів.</translation>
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
            <translation>Схоже, вільно лише %1.</translation>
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
            <translation>Усе одно продовжити?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335" />
            <source>Failed to generate preview</source>
            <translation>Не вдалося створити попередній перегляд</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336" />
            <source>An error occurred while generating the index preview.</source>
            <translation>Під час створення попереднього перегляду індексу сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340" />
            <source>An error occurred while saving the custom index.</source>
            <translation>Під час збереження власного індексу сталася помилка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344" />
            <source>Could not save layer '%1'.</source>
            <translation>Не вдалося зберегти шар «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347" />
            <source>Could not save map '%1'.</source>
            <translation>Не вдалося зберегти карту «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348" />
            <source>Could not save project '%1'.</source>
            <translation>Не вдалося зберегти проєкт «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350" />
            <source>Invalid area</source>
            <translation>Неправильна область</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351" />
            <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
            <translation>Ця область неприпустима. Змініть її так, щоб лінії не перетиналися.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355" />
            <source>Application already running</source>
            <translation>Застосунок уже запущено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356" />
            <source>'%1' is already open, please close the current session to open a new session.</source>
            <translation>«%1» уже відкрито; закрийте поточний сеанс, щоб відкрити новий.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360" />
            <source>Upload failed</source>
            <translation>Помилка вивантаження</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361" />
            <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
            <translation>Під час вивантаження в Brenmark сталася помилка. Спробуйте ще раз. Якщо помилка повториться, зверніться до підтримки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365" />
            <source>Project quota allowance exceeded</source>
            <translation>Перевищено квоту проєктів</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366" />
            <source>The maximum number of projects uploaded to Brenmark has been reached. Please contact support.</source>
            <translation>Досягнуто максимальної кількості проєктів, вивантажених у Brenmark. Зверніться до підтримки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370" />
            <source>Cancelation not possible</source>
            <translation>Скасування неможливе</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371" />
            <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
            <translation>Вивантажені шари вже обробляються в Brenmark. Керуйте проєктом безпосередньо в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375" />
            <source>Failed to export all items</source>
            <translation>Не вдалося експортувати всі елементи</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="377" />
            <source>One or more items might be missing.</source>
            <translation>Можливо, бракує одного або кількох елементів.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380" />
            <source>File '%1' contains geometry which is not supported and will not be displayed.</source>
            <translation>Файл «%1» містить непідтримувану геометрію, її не буде показано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="384" />
            <source>Cannot load map because it is not a %1 map.</source>
            <translation>Неможливо завантажити карту: це не карта %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="385" />
            <source>Cannot load project because it is not a %1 project.</source>
            <translation>Неможливо завантажити проєкт: це не проєкт %1.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388" />
            <source>%n layer(s) or boundary(s) could not be loaded.</source>
            <translation>
                <numerusform>Не вдалося завантажити %n шар або межу.</numerusform>
                <numerusform>Не вдалося завантажити %n шари або межі.</numerusform>
                <numerusform>Не вдалося завантажити %n шарів або меж.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="391" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411" />
            <source>Failed to log in</source>
            <translation>Не вдалося увійти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412" />
            <source>Could not log in.</source>
            <translation>Не вдалося увійти.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393" />
            <source>There was a problem retrieving your account information from the server.</source>
            <translation>Не вдалося отримати дані облікового запису із сервера.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="399" />
            <source>Please verify your email to confirm your account.</source>
            <translation>Підтвердьте адресу ел. пошти, щоб активувати обліковий запис.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402" />
            <source>Failed to send verification email</source>
            <translation>Не вдалося надіслати лист для підтвердження</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403" />
            <source>Could not send verification email. Please check your email and network connection.</source>
            <translation>Не вдалося надіслати лист для підтвердження. Перевірте адресу електронної пошти й підключення до мережі.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="409" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="421" />
            <source>There was a network issue.</source>
            <translation>Виникла проблема з мережею.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="413" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425" />
            <source>Unable to establish a secure connection.</source>
            <translation>Не вдалося встановити захищене з'єднання.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="427" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430" />
            <source>Failed to authenticate</source>
            <translation>Помилка автентифікації</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="424" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="428" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431" />
            <source>Could not authenticate.</source>
            <translation>Не вдалося пройти автентифікацію.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="417" />
            <source>Invalid e-mail and password combination.</source>
            <translation>Неправильне поєднання адреси ел. пошти й пароля.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="432" />
            <source>No cloud service is configured in this build.</source>
            <translation>У цій збірці не налаштовано хмарного сервісу.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="435" />
            <source>Failed to log out</source>
            <translation>Не вдалося вийти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436" />
            <source>Log out failed. Check your network connection.</source>
            <translation>Не вдалося вийти. Перевірте підключення до мережі.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440" />
            <source>One or more markers could not be loaded.</source>
            <translation>Не вдалося завантажити одну або кілька позначок.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441" />
            <source>One or more annotations could not be loaded.</source>
            <translation>Не вдалося завантажити одну або кілька анотацій.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444" />
            <source>Are you sure you want to cancel the upload?</source>
            <translation>Скасувати вивантаження?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446" />
            <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
            <translation>Скасувати вивантаження й видалити вже вивантажені дані?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="451" />
            <source>Are you sure you want to discard the changes for this boundary?</source>
            <translation>Скасувати зміни цієї межі?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454" />
            <source>Confirm to duplicate all area annotations onto boundaries</source>
            <translation>Підтвердьте дублювання всіх площинних анотацій у межі</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="456" />
            <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
            <translation>Дублювати можна лише площинні анотації. Вкладення, описи, точкові й лінійні анотації буде відкинуто.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459" />
            <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
            <translation>Дублювати всі площинні анотації на шар меж?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="463" />
            <source>Some boundaries are hidden</source>
            <translation>Деякі межі приховано</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464" />
            <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
            <translation>Деякі межі замалі або завеликі для завантаження супутникових даних. Їх прибрано зі списку доступних меж.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="470" />
            <source>Importing the orthomosaic needs %1 of storage space.</source>
            <translation>Для імпорту ортомозаїки потрібно %1 вільного місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="472" />
            <source>Importing the GeoTIFF needs %1 of storage space.</source>
            <translation>Для імпорту GeoTIFF потрібно %1 вільного місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="474" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="483" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492" />
            <source>It seems that there is only %2 of available space left.</source>
            <translation>Схоже, вільно лише %2.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479" />
            <source>Exporting the map needs %1 of storage space.</source>
            <translation>Для експорту карти потрібно %1 вільного місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="481" />
            <source>Exporting the project needs %1 of storage space.</source>
            <translation>Для експорту проєкту потрібно %1 вільного місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490" />
            <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
            <translation>Для експорту GeoTIFF потрібно %1 вільного місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497" />
            <source>Low storage space detected for trimming.</source>
            <translation>Мало місця для обрізання.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="503" />
            <source>Low storage space detected for generating indices.</source>
            <translation>Мало місця для створення індексів.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="510" />
            <source>Low storage space detected for saving custom index.</source>
            <translation>Мало місця для збереження власного індексу.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="516" />
            <source>Confirm to duplicate all annotations on this layer</source>
            <translation>Підтвердьте дублювання всіх анотацій цього шару</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="518" />
            <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
            <translation>Дублювати всі анотації цього шару разом із вкладеннями?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="523" />
            <source>Low storage space detected for image processing.</source>
            <translation>Мало місця для обробки знімків.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="530" />
            <source>Low storage space detected for overviews generation.</source>
            <translation>Мало місця для створення оглядів.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="537" />
            <source>Low storage space detected for rendering the zonation.</source>
            <translation>Мало місця для відтворення зонування.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="543" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="557" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="741" />
            <source>Failed to generate overviews</source>
            <translation>Не вдалося створити огляди</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="544" />
            <source>Overviews could not be generated.</source>
            <translation>Не вдалося створити огляди.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="545" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559" />
            <source>Without the overviews you will not be able to see any image on the map.</source>
            <translation>Без оглядів на карті не буде видно зображень.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548" />
            <source>Did you run out of disk space?</source>
            <translation>Чи не закінчилося місце на диску?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="550" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586" />
            <source>Hole removed</source>
            <translation>Отвір видалено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="551" />
            <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
            <translation>Вибрана межа містить щонайменше один отвір, видалений для завантаження супутникових даних. Щоб виключити область отвору, обріжте отримані шари.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="558" />
            <source>Generating the overviews was cancelled.</source>
            <translation>Створення оглядів скасовано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="564" />
            <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
            <translation>MultiPolygon і MultiLineString поки не підтримуються. Імпортовано лише перший Polygon або LineString з кожного.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569" />
            <source>Missing data</source>
            <translation>Немає даних</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570" />
            <source>The selected item has missing data.</source>
            <translation>У вибраного елемента бракує даних.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="571" />
            <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
            <translation>Виберіть правильну теку зберігання (Налаштування &gt; Тека зберігання даних).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="575" />
            <source>Unsupported attachment type</source>
            <translation>Непідтримуваний тип вкладення</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576" />
            <source>The file type '*.%1' of the selected attachment is unsupported.</source>
            <translation>Тип файлу «*.%1» вибраного вкладення не підтримується.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="579" />
            <source>Please choose a weather condition</source>
            <translation>Виберіть погоду</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580" />
            <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
            <translation>Для точнішої радіометричної корекції вкажіть погоду під час польоту.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="583" />
            <source>If weather conditions are unknown, leave unselected.</source>
            <translation>Якщо погода невідома, нічого не вибирайте.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="587" />
            <source>At least one hole was removed when creating the obstacle.</source>
            <translation>Під час створення перешкоди видалено щонайменше один отвір.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="590" />
            <source>Graphics configuration not supported</source>
            <translation>Графічна конфігурація не підтримується</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591" />
            <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
            <translation>Виявлено застарілий драйвер відеокарти (відеокарта: %1, рендерер: %2, версія драйвера: %3). Закрийте %4, щоб завантажити й оновити драйвер. Інакше можливі проблеми.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596" />
            <source>Are you sure you want to discard this unsaved map?</source>
            <translation>Відкинути цю незбережену карту?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598" />
            <source>Are you sure you want to discard this unsaved project?</source>
            <translation>Відкинути цей незбережений проєкт?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="601" />
            <source>Confirm to discard boundary</source>
            <translation>Підтвердьте відмову від межі</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602" />
            <source>Are you sure you want to discard this unsaved boundary?</source>
            <translation>Відкинути цю незбережену межу?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="605" />
            <source>Are you sure you want to delete map '%1'?</source>
            <translation>Видалити карту «%1»?</translation>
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
            <translation>Видалити «%1»?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="608" />
            <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
            <translation>Неможливо вивантажити в Brenmark шари з різними системами координат. Виберіть інший шар.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612" />
            <source>Confirm to discard obstacle</source>
            <translation>Підтвердьте відмову від перешкоди</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="613" />
            <source>Are you sure you want to discard this unsaved obstacle?</source>
            <translation>Відкинути цю незбережену перешкоду?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="616" />
            <source>Confirm to cancel processing</source>
            <translation>Підтвердьте скасування обробки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617" />
            <source>Are you sure you want to cancel processing?</source>
            <translation>Скасувати обробку?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620" />
            <source>Confirm to delete layer</source>
            <translation>Підтвердьте видалення шару</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621" />
            <source>Deleting layers cannot be undone.</source>
            <translation>Видалення шарів не можна скасувати.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="622" />
            <source>Are you sure you want to proceed?</source>
            <translation>Продовжити?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="624" />
            <source>Confirm to delete boundary</source>
            <translation>Підтвердьте видалення межі</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="625" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="637" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="690" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735" />
            <source>This action is permanent and cannot be undone.</source>
            <translation>Ця дія незворотна.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629" />
            <source>Importing map '%1'.</source>
            <translation>Імпорт карти «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="630" />
            <source>Importing project '%1'.</source>
            <translation>Імпорт проєкту «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631" />
            <source>This will create a copy of the data inside the data folder of %2. Click 'Continue' to proceed or if you would like to move the data click 'Move'.</source>
            <translation>У теці даних %2 буде створено копію даних. Натисніть «Продовжити», щоб продовжити, або «Перемістити», щоб перемістити дані.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="636" />
            <source>Confirm to delete obstacle</source>
            <translation>Підтвердьте видалення перешкоди</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641" />
            <source>Map '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Карта «%1» містить недоступні файли шарів. Ці шари не буде експортовано. Продовжити експорт?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645" />
            <source>Project '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Проєкт «%1» містить недоступні файли шарів. Ці шари не буде експортовано. Продовжити експорт?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650" />
            <source>Confirm to delete index</source>
            <translation>Підтвердьте видалення індексу</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655" />
            <source>Confirm to delete crop variety</source>
            <translation>Підтвердьте видалення сорту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="672" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677" />
            <source>This will ungroup any projects that have '%1' selected.</source>
            <translation>Усі проєкти, у яких вибрано «%1», буде розгруповано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660" />
            <source>Confirm to delete crop type</source>
            <translation>Підтвердьте видалення типу культури</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665" />
            <source>Confirm to delete farm</source>
            <translation>Підтвердьте видалення господарства</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670" />
            <source>Confirm to delete client</source>
            <translation>Підтвердьте видалення клієнта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675" />
            <source>Confirm to delete organization</source>
            <translation>Підтвердьте видалення організації</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="681" />
            <source>Could not find image files in the selected folder. No images were added.</source>
            <translation>У вибраній теці немає файлів знімків. Знімки не додано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="689" />
            <source>Confirm to delete attachment</source>
            <translation>Підтвердьте видалення вкладення</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692" />
            <source>Are you sure you want to delete this attachment?</source>
            <translation>Видалити це вкладення?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696" />
            <source>Are you sure you want to discard the changes for this marker?</source>
            <translation>Скасувати зміни цієї позначки?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="698" />
            <source>Are you sure you want to discard the changes for this annotation?</source>
            <translation>Скасувати зміни цієї анотації?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="702" />
            <source>Revert change of area?</source>
            <translation>Скасувати зміну області?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="703" />
            <source>Are you sure you want to revert the changes made to this area?</source>
            <translation>Скасувати зміни цієї області?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="706" />
            <source>Revert change of line?</source>
            <translation>Скасувати зміну лінії?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707" />
            <source>Are you sure you want to revert the changes made to this line?</source>
            <translation>Скасувати зміни цієї лінії?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710" />
            <source>Revert point position?</source>
            <translation>Повернути положення точки?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="711" />
            <source>Are you sure you want to revert to the previous position of this point?</source>
            <translation>Повернути точку в попереднє положення?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="715" />
            <source>Are you sure you want to discard this unsaved marker?</source>
            <translation>Відкинути цю незбережену позначку?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="717" />
            <source>Are you sure you want to discard this unsaved annotation?</source>
            <translation>Відкинути цю незбережену анотацію?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720" />
            <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
            <translation>Карти, створені з цим обліковим записом, доступні лише з цими обліковими даними. Увійшовши з іншим обліковим записом, ви їх не побачите.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="724" />
            <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
            <translation>Проєкти, створені з цим обліковим записом, доступні лише з цими обліковими даними. Увійшовши з іншим обліковим записом, ви їх не побачите.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="729" />
            <source>Trimming not possible</source>
            <translation>Обрізання неможливе</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="730" />
            <source>This boundary does not intersect with any layer.</source>
            <translation>Ця межа не перетинає жодного шару.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="733" />
            <source>Confirm to delete all annotations on this layer</source>
            <translation>Підтвердьте видалення всіх анотацій цього шару</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="737" />
            <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
            <translation>Видалити всі анотації цього шару разом із вкладеннями?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="742" />
            <source>Overviews could not be generated due to low storage space.</source>
            <translation>Огляди не вдалося створити через брак місця.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="746" />
            <source>Imported file is not supported. Please import an orthomosaic.</source>
            <translation>Імпортований файл не підтримується. Імпортуйте ортомозаїку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="749" />
            <source>Confirm to overwrite files</source>
            <translation>Підтвердьте перезапис файлів</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="750" />
            <source>Some files already exist. Are you sure you want to overwrite them?</source>
            <translation>Деякі файли вже існують. Перезаписати їх?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="755" />
            <source>An error occurred while exporting. %1</source>
            <translation>Під час експорту сталася помилка. %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757" />
            <source>Confirm to remove image files</source>
            <translation>Підтвердьте видалення файлів знімків</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="758" />
            <source>Are you sure you want to remove %n image file(s)?</source>
            <translation>
                <numerusform>Прибрати %n файл знімка?</numerusform>
                <numerusform>Прибрати %n файли знімків?</numerusform>
                <numerusform>Прибрати %n файлів знімків?</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762" />
            <source>Could not find additional '%1' image files in the selected folder. No images were added.</source>
            <translation>У вибраній теці більше немає файлів знімків «%1». Знімки не додано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="766" />
            <source>Radiometric correction type</source>
            <translation>Тип радіометричної корекції</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="767" />
            <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
            <translation>Виявлено неузгодженість даних. Радіометричну корекцію вимкнено, бо її результати були б неузгодженими. Продовжувати обробку не рекомендовано.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="772" />
            <source>Data migration has failed.</source>
            <translation>Міграція даних не вдалася.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="773" />
            <source>The migration of your data has failed.</source>
            <translation>Міграція ваших даних не вдалася.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="775" />
            <source>Images left out</source>
            <translation>Знімки виключено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="828" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="831" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829" />
            <source>Download now</source>
            <translation>Завантажити зараз</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="835" />
            <source>Retry</source>
            <translation>Повторити</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="834" />
            <source>Back to selection</source>
            <translation>Назад до вибору</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="838" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="859" />
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="841" />
            <source>Resend Email</source>
            <translation>Надіслати лист знову</translation>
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
            <translation>Так, скасувати вивантаження</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="862" />
            <source>No</source>
            <translation>Ні</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848" />
            <source>Yes, duplicate all</source>
            <translation>Так, дублювати все</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851" />
            <source>Apply without</source>
            <translation>Застосувати без</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="854" />
            <source>Proceed</source>
            <translation>Продовжити</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855" />
            <source>Close application</source>
            <translation>Закрити застосунок</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="858" />
            <source>Move</source>
            <translation>Перемістити</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="863" />
            <source>Yes, delete all</source>
            <translation>Так, видалити все</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="866" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="868" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="870" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="872" />
            <source>Learn more</source>
            <translation>Докладніше</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="874" />
            <source>Contact support for help</source>
            <translation>Зверніться до підтримки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140" />
            <source>Map created in a newer version</source>
            <translation>Карту створено в новішій версії</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141" />
            <source>Project created in a newer version</source>
            <translation>Проєкт створено в новішій версії</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142" />
            <source>Map storage error</source>
            <translation>Помилка зберігання карти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143" />
            <source>Project storage error</source>
            <translation>Помилка зберігання проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144" />
            <source>Failed to rename map</source>
            <translation>Не вдалося перейменувати карту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145" />
            <source>Failed to rename project</source>
            <translation>Не вдалося перейменувати проєкт</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146" />
            <source>Failed to load map</source>
            <translation>Не вдалося завантажити карту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147" />
            <source>Failed to load project</source>
            <translation>Не вдалося завантажити проєкт</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148" />
            <source>Confirm to discard map</source>
            <translation>Підтвердьте відмову від карти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149" />
            <source>Confirm to discard project</source>
            <translation>Підтвердьте відмову від проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150" />
            <source>Confirm to delete map</source>
            <translation>Підтвердьте видалення карти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151" />
            <source>Confirm to delete project</source>
            <translation>Підтвердьте видалення проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152" />
            <source>Confirm to import map</source>
            <translation>Підтвердьте імпорт карти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153" />
            <source>Confirm to import project</source>
            <translation>Підтвердьте імпорт проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154" />
            <source>Confirm to export map</source>
            <translation>Підтвердьте експорт карти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155" />
            <source>Confirm to export project</source>
            <translation>Підтвердьте експорт проєкту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156" />
            <source>Confirm to delete marker</source>
            <translation>Підтвердьте видалення позначки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157" />
            <source>Confirm to delete annotation</source>
            <translation>Підтвердьте видалення анотації</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158" />
            <source>Confirm to discard marker</source>
            <translation>Підтвердьте відмову від позначки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159" />
            <source>Confirm to discard annotation</source>
            <translation>Підтвердьте відмову від анотації</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160" />
            <source>Maps and account notification</source>
            <translation>Повідомлення про карти й обліковий запис</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161" />
            <source>Projects and account notification</source>
            <translation>Повідомлення про проєкти й обліковий запис</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="780" />
            <source>Storage folder is read-only</source>
            <translation>Тека зберігання доступна лише для читання</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="781" />
            <source>The folder '%1' is on a read-only volume: nothing can be saved there.</source>
            <translation>Тека '%1' розташована на томі, доступному лише для читання: у ній нічого не можна зберегти.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="784" />
            <source>Please make the volume writable or change the storage folder path from the settings menu.</source>
            <translation>Зробіть том доступним для запису або змініть шлях до теки зберігання в меню налаштувань.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="776" />
            <source>%n image(s) not connected by any feature match to the largest group of images were left out of the map: %1</source>
            <translation>
                <numerusform>З мапи виключено %n знімок, не пов’язаний жодним збігом ознак із найбільшою групою знімків: %1</numerusform>
                <numerusform>З мапи виключено %n знімки, не пов’язані жодним збігом ознак із найбільшою групою знімків: %1</numerusform>
                <numerusform>З мапи виключено %n знімків, не пов’язаних жодним збігом ознак із найбільшою групою знімків: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NotificationWindow</name>
        <message>
            <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152" />
            <source>Do not show this message again</source>
            <translation>Більше не показувати це повідомлення</translation>
        </message>
    </context>
    <context>
        <name>OverviewsGenerator</name>
        <message>
            <location filename="../../../core/entities/image/OverviewsGenerator.cpp" line="167" />
            <source>Creating overviews…</source>
            <translation>Створення оглядів…</translation>
        </message>
    </context>
    <context>
        <name>PdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="96" />
            <source>Generated in %1 %2 on %3, %4</source>
            <translation>Створено в %1 %2 %3, %4</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="113" />
            <source>The report could not be written to %1.</source>
            <translation>Не вдалося записати звіт у %1.</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesBackend</name>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="642" />
            <source>Creating overviews…</source>
            <translation>Створення оглядів…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="840" />
            <source>Composed without the GPU</source>
            <translation>Зібрано без GPU</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesWorker</name>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="301" />
            <location filename="../../../import/ProcessImagesWorker.cpp" line="462" />
            <source>Importing images…</source>
            <translation>Імпорт знімків…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="464" />
            <source>Bundle adjustment…</source>
            <translation>Зрівнювання в'язок…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="466" />
            <source>Accurate calibration…</source>
            <translation>Точне калібрування…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="469" />
            <source>Creating DSM…</source>
            <translation>Створення ЦМП…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="471" />
            <source>Stitching images…</source>
            <translation>Зшивання знімків…</translation>
        </message>
    </context>
    <context>
        <name>ProcessingSettingsDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="80" />
            <source>Processing options</source>
            <translation>Параметри обробки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="88" />
            <source>Limit orthomosaic size</source>
            <translation>Обмежити розмір ортомозаїки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="96" />
            <source>Minimum ground sampling distance (GSD)</source>
            <translation>Мінімальна роздільність на місцевості (GSD)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="111" />
            <source>Maximum total megapixels</source>
            <translation>Максимум мегапікселів загалом</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="114" />
            <source>MP</source>
            <translation>Мп</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="125" />
            <source>GPU acceleration</source>
            <translation>Прискорення на GPU</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="130" />
            <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
            <translation>Прискорення на GPU скорочує час обробки. Вимкніть його, якщо хочете використовувати лише ЦП. Доступне лише для наборів RGB.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="134" />
            <source>Full blending</source>
            <translation>Повне змішування</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="138" />
            <source>Slightly slower, but can improve color transitions and reduce "honeycomb" artifacts in some exceptional cases.</source>
            <translation>Трохи повільніше, але в окремих випадках покращує колірні переходи й зменшує артефакти «стільників».</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="146" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="152" />
            <source>Apply</source>
            <translation>Застосувати</translation>
        </message>
    </context>
    <context>
        <name>ProgressBackend</name>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="41" />
            <source>%1 | %2%</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>%1 | %2% (%3)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42" />
            <source>about %1 remaining</source>
            <translation>лишилося близько %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="138" />
            <source>Already finished</source>
            <translation>Уже завершено</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="139" />
            <source>The work finished before it could be cancelled. Its results are kept.</source>
            <translation>Робота завершилася раніше, ніж її вдалося скасувати. Її результати збережено.</translation>
        </message>
    </context>
    <context>
        <name>ProjectCard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="40" />
            <source>New project</source>
            <translation>Новий проєкт</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="115" />
            <source>%n annotation(s)</source>
            <translation>
                <numerusform>%n анотація</numerusform>
                <numerusform>%n анотації</numerusform>
                <numerusform>%n анотацій</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>%n marker(s)</source>
            <translation>
                <numerusform>%n позначка</numerusform>
                <numerusform>%n позначки</numerusform>
                <numerusform>%n позначок</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>Boundary area: %1 %2</source>
            <translation>Площа межі: %1 %2</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="172" />
            <source>Settings</source>
            <translation>Налаштування</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="162" />
            <source>Rename</source>
            <translation>Перейменувати</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="167" />
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
    </context>
    <context>
        <name>ProjectCopyEntries</name>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole map</source>
            <translation>Карта повністю</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole project</source>
            <translation>Проєкт повністю</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="39" />
            <source>Log files</source>
            <translation>Файли журналу</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the map into</source>
            <translation>Експортувати карту до</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the project into</source>
            <translation>Експортувати проєкт до</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="54" />
            <source>Export the log files into</source>
            <translation>Експортувати файли журналу до</translation>
        </message>
    </context>
    <context>
        <name>ProjectMigrator</name>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing map…</source>
            <translation>Імпорт карти…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing project…</source>
            <translation>Імпорт проєкту…</translation>
        </message>
    </context>
    <context>
        <name>ProjectToolbar</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="51" />
            <source>Back to the start page</source>
            <translation>На початкову сторінку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="91" />
            <source>Rename</source>
            <translation>Перейменувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="99" />
            <source>Delete</source>
            <translation>Видалити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="105" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="122" />
            <source>Import</source>
            <translation>Імпорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="124" />
            <source>Export</source>
            <translation>Експорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="126" />
            <source>Indices</source>
            <translation>Індекси</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="128" />
            <source>Compare</source>
            <translation>Порівняти</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="130" />
            <source>Measure</source>
            <translation>Виміряти</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="132" />
            <source>Annotate</source>
            <translation>Анотувати</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="135" />
            <source>Boundaries</source>
            <translation>Межі</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="154" />
            <source>Layer settings</source>
            <translation>Параметри шару</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="165" />
            <source>Zones</source>
            <translation>Зони</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="176" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="214" />
            <source>No layers yet</source>
            <translation>Шарів ще немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="133" />
            <source>Mark</source>
            <translation>Позначити</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../../import/helpers/ProcessingOutputSizeEstimationModel.cpp" line="46" />
            <source>less than %1 GiB</source>
            <translation>менше %1 ГіБ</translation>
        </message>
    </context>
    <context>
        <name>QmlMisc</name>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116" />
            <source>Name already exists, please rename</source>
            <translation>Така назва вже є, перейменуйте</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119" />
            <source>Invalid characters, %1 not permitted</source>
            <translation>Недопустимі символи: %1 не дозволено</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122" />
            <source>Invalid name</source>
            <translation>Недопустима назва</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="50" />
            <source>Enter a name</source>
            <translation>Введіть назву</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="52" />
            <source>The name has %1 characters; at most %2 are allowed</source>
            <translation>У назві %1 символів; дозволено не більше %2</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="60" />
            <source>"." and ".." cannot be names</source>
            <translation>«.» і «..» не можуть бути назвами</translation>
        </message>
    </context>
    <context>
        <name>QuillonPdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="34" />
            <source>Map details</source>
            <translation>Відомості про карту</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="161" />
            <source>Acquisition</source>
            <translation>Зйомка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="162" />
            <source>Map center</source>
            <translation>Центр карти</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="163" />
            <source>Description</source>
            <translation>Опис</translation>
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
            <translation>Звіт створено %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="216" />
            <source>Elevation</source>
            <translation>Висота</translation>
        </message>
    </context>
    <context>
        <name>ReleaseNotesDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="23" />
            <source>What's new in %1 %2</source>
            <translation>Що нового в %1 %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="51" />
            <source>Read the full release notes</source>
            <translation>Прочитати всі примітки до випуску</translation>
        </message>
    </context>
    <context>
        <name>RenameAttachmentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="21" />
            <source>Rename photo</source>
            <translation>Перейменувати фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="30" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="37" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
    </context>
    <context>
        <name>RenameProjectDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="22" />
            <source>Rename project</source>
            <translation>Перейменувати проєкт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="31" />
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="38" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
    </context>
    <context>
        <name>RestrictScannedImageTypeDialog</name>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="42" />
            <source>Select which image type you want to import:</source>
            <translation>Виберіть тип знімків для імпорту:</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="75" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="84" />
            <source>Continue</source>
            <translation>Продовжити</translation>
        </message>
    </context>
    <context>
        <name>RunReportTexts</name>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="11" />
            <source>No two captures of these images could be joined: they share no features, or there is only one capture. A map needs at least two captures that overlap. Add images of the same area taken with forward and side overlap, then process again.</source>
            <translation>Не вдалося з'єднати жодної пари знімків із цих зображень: вони не мають спільних ознак або знімок лише один. Для карти потрібні щонайменше два знімки, що перекриваються. Додайте зображення тієї самої ділянки, зняті з поздовжнім і поперечним перекриттям, і запустіть обробку знову.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="23" />
            <source>The GPU could not be used, so the map was composed on the CPU, which takes longer.</source>
            <translation>Не вдалося використати GPU, тому карту зібрано на CPU, що триває довше.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="27" />
            <source>The GPU could not be used (%1), so the map was composed on the CPU, which takes longer.</source>
            <translation>Не вдалося використати GPU (%1), тому карту зібрано на CPU, що триває довше.</translation>
        </message>
    </context>
    <context>
        <name>SatelliteDataImport</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="42" />
            <source>Satellite imagery</source>
            <translation>Супутникові знімки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="51" />
            <source>No satellite imagery service is available, so no imagery can be imported for this area.</source>
            <translation>Сервіс супутникових знімків недоступний, тож знімки для цієї області імпортувати не можна.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="61" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesBackend</name>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="282" />
            <source>Scanning files…</source>
            <translation>Перевірка файлів…</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="590" />
            <source>alderwick_therm.dat is missing.</source>
            <translation>Відсутній файл alderwick_therm.dat.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="593" />
            <source>The %1 file is missing for the Alderwick+ camera with serial number '%2' in your dataset. Please copy that file into your dataset directory or click on locate, the app will copy it for you.</source>
            <translation>У наборі даних відсутній файл %1 для камери Alderwick+ із серійним номером '%2'. Скопіюйте цей файл до теки набору даних або натисніть «Знайти» — програма скопіює його за вас.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="606" />
            <source>One or more cameras are not supported at this time.</source>
            <translation>Одна або кілька камер наразі не підтримуються.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="615" />
            <source>Images without GPS data.</source>
            <translation>Зображення без даних GPS.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="621" />
            <source>Band configuration warning.</source>
            <translation>Попередження про конфігурацію каналів.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="627" />
            <source>Some files in your dataset could not be processed.</source>
            <translation>Деякі файли набору даних не вдалося обробити.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="644" />
            <source>No cameras were detected.</source>
            <translation>Камер не виявлено.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="649" />
            <source>Your camera(s) is not supported at this time.</source>
            <translation>Ваша камера наразі не підтримується.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="656" />
            <source>No GPS information found in your images.</source>
            <translation>У зображеннях не знайдено даних GPS.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="662" />
            <source>No image was processed.</source>
            <translation>Жодне зображення не оброблено.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="25" />
            <source>Camera found</source>
            <translation>Знайдено камеру</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="44" />
            <source>%n image(s) without GPS information.</source>
            <translation>
                <numerusform>%n зображення без даних GPS.</numerusform>
                <numerusform>%n зображення без даних GPS.</numerusform>
                <numerusform>%n зображень без даних GPS.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="94" />
            <source>Reflectance targets could not be found. Performing radiometric correction without targets.</source>
            <translation>Еталони відбиття не знайдено. Радіометрична корекція виконується без еталонів.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="99" />
            <source>Reflectance targets found! Performing radiometric correction using reflectance target information.</source>
            <translation>Еталони відбиття знайдено! Радіометрична корекція виконується за даними еталонів відбиття.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="104" />
            <source>Some reflectance targets were not found. Performing radiometric correction without reflectance targets.</source>
            <translation>Деякі еталони відбиття не знайдено. Радіометрична корекція виконується без еталонів відбиття.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="109" />
            <source>Reflectance targets were found, however, the reflectance factor could not be determined for all bands. Performing radiometric correction without reflectance targets.</source>
            <translation>Еталони відбиття знайдено, однак коефіцієнт відбиття вдалося визначити не для всіх каналів. Радіометрична корекція виконується без еталонів відбиття.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="115" />
            <source>Reflectance targets were found, however, some of the reflectance target images are missing information for the radiometric correction. Performing radiometric correction without reflectance targets.</source>
            <translation>Еталони відбиття знайдено, однак у деяких зображеннях еталонів бракує даних для радіометричної корекції. Радіометрична корекція виконується без еталонів відбиття.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="121" />
            <source>Reflectance targets were found, however, some bands are not well exposed. Performing radiometric correction without reflectance targets.</source>
            <translation>Еталони відбиття знайдено, однак деякі канали погано експоновані. Радіометрична корекція виконується без еталонів відбиття.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="131" />
            <source>Good news! Support for custom cameras can be added to %1 by downloading an XML file.</source>
            <translation>Гарна новина! Підтримку власних камер можна додати до %1, завантаживши XML-файл.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="73" />
            <source>%1 of %2 capture events have %n band(s): %3.</source>
            <translation>
                <numerusform>%1 із %2 знімань мають %n канал: %3.</numerusform>
                <numerusform>%1 із %2 знімань мають %n канали: %3.</numerusform>
                <numerusform>%1 із %2 знімань мають %n каналів: %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ScanImagesMapOverlay</name>
        <message>
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="144" />
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="204" />
            <source>Remove</source>
            <translation>Прибрати</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesSummary</name>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="240" />
            <source>File type</source>
            <translation>Тип файлу</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="242" />
            <source>Number of images</source>
            <translation>Кількість знімків</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="243" />
            <source>Storage size</source>
            <translation>Обсяг зберігання</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesWarningsDialog</name>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="78" />
            <source>Detected issues in your dataset</source>
            <translation>У наборі даних виявлено проблеми</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="127" />
            <source>Correct %1 file found!</source>
            <extracomment>%1 is a file name</extracomment>
            <translation>Знайдено правильний файл %1!</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="143" />
            <source>Locate</source>
            <translation>Знайти</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="162" />
            <source>Learn more</source>
            <translation>Докладніше</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="178" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="186" />
            <source>Process</source>
            <extracomment>Button text for the button that starts the image processing, a verb</extracomment>
            <translation>Обробити</translation>
        </message>
    </context>
    <context>
        <name>ShareHistory</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="41" />
            <source>Share history</source>
            <translation>Історія поширень</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="56" />
            <source>Previous uploads to Brenmark from this project.</source>
            <translation>Попередні вивантаження цього проєкту в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="90" />
            <source>No uploads exist yet.</source>
            <translation>Вивантажень ще немає.</translation>
        </message>
    </context>
    <context>
        <name>ShareHistoryItem</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="66" />
            <source>Link access</source>
            <translation>Доступ за посиланням</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="77" />
            <source>Copy link</source>
            <translation>Копіювати посилання</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="84" />
            <source>Orthomosaic</source>
            <translation>Ортомозаїка</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="85" />
            <source>Surface model</source>
            <translation>Модель поверхні</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="86" />
            <source>Index</source>
            <translation>Індекс</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloud</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="133" />
            <source>There are no markers yet</source>
            <translation>Позначок поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="68" />
            <source>Share to Brenmark</source>
            <translation>Поширити в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="87" />
            <source>Share history</source>
            <translation>Історія поширень</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="94" />
            <source>Select layers</source>
            <translation>Вибрати шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>Visual</source>
            <translation>Візуальний</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>There is no visual layer yet</source>
            <translation>Візуального шару поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>Elevation</source>
            <translation>Висота</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>There is no elevation layer yet</source>
            <translation>Шару висот поки немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="116" />
            <source>Markers</source>
            <translation>Позначки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="127" />
            <source>Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.</source>
            <translation>Вибрані шари буде вивантажено в Brenmark і показано після обробки. Посилання на проєкт доступне одразу. Вивантаженими даними й правами доступу ви керуєте в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="144" />
            <source>No internet connection.</source>
            <translation>Немає підключення до інтернету.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="145" />
            <source>Please check your network settings and try again.</source>
            <translation>Перевірте налаштування мережі й спробуйте ще раз.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="151" />
            <source>Image scale</source>
            <translation>Масштаб знімка</translation>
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
            <translation>Розмір вивантаження (прибл.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="184" />
            <source>Calculating…</source>
            <translation>Обчислення…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="185" />
            <source>Max. 100 characters</source>
            <translation>Макс. 100 символів</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="200" />
            <source>Max. 100 characters allowed</source>
            <translation>Дозволено не більше 100 символів</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="205" />
            <source>Project name on Brenmark</source>
            <translation>Назва проєкту в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="212" />
            <source>Upload</source>
            <translation>Вивантажити</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloudBackend</name>
        <message>
            <location filename="../../../sharetocloud/services/ShareToCloudBackend.cpp" line="247" />
            <source>Uploading…</source>
            <translation>Вивантаження…</translation>
        </message>
    </context>
    <context>
        <name>SidebarFrame</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import folder</source>
            <translation>Імпортувати теку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import images</source>
            <translation>Імпортувати знімки</translation>
        </message>
    </context>
    <context>
        <name>TrimLayers</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="32" />
            <source>Trim layers</source>
            <translation>Обрізати шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="39" />
            <source>Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.</source>
            <translation>Обріжте шари за межею. Кожен обрізаний шар додається до проєкту; початковий лишається без змін.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="42" />
            <source>Boundary</source>
            <translation>Межа</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="50" />
            <source>No boundary yet</source>
            <translation>Межі ще немає</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="55" />
            <source>Layers</source>
            <translation>Шари</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="76" />
            <source>Import or draw a boundary first.</source>
            <translation>Спершу імпортуйте або намалюйте межу.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="77" />
            <source>No layer lies under this boundary.</source>
            <translation>Під цією межею немає жодного шару.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="85" />
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="91" />
            <source>Trim</source>
            <translation>Обрізати</translation>
        </message>
    </context>
    <context>
        <name>Units</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="22" />
            <source>Units</source>
            <translation>Одиниці</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Metric</source>
            <translation>Метрична</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Imperial</source>
            <translation>Імперська</translation>
        </message>
    </context>
    <context>
        <name>UploadFinishPopup</name>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="36" />
            <source>Brenmark project link</source>
            <translation>Посилання на проєкт у Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="69" />
            <source>Private</source>
            <translation>Приватний</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="70" />
            <source>only you can view and edit the project when logged into Brenmark with your user account</source>
            <translation>лише ви можете переглядати й редагувати проєкт, увійшовши в Brenmark під своїм обліковим записом</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="78" />
            <source>Public view</source>
            <translation>Публічний перегляд</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="79" />
            <source>anyone with the link can view the project on Brenmark</source>
            <translation>усі, хто має посилання, можуть переглядати проєкт у Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="87" />
            <source>Public view and edit</source>
            <translation>Публічний перегляд і редагування</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="88" />
            <source>anyone with the link can view and edit the project on Brenmark (e.g. add annotations)</source>
            <translation>усі, хто має посилання, можуть переглядати й редагувати проєкт у Brenmark (наприклад, додавати анотації)</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="92" />
            <source>share link</source>
            <translation>посилання для поширення</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="108" />
            <source>Copy link</source>
            <translation>Копіювати посилання</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="119" />
            <source>Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.</source>
            <translation>Вибрані шари вивантажено в Brenmark; після обробки їх можна буде переглянути за посиланням.</translation>
        </message>
    </context>
    <context>
        <name>UserConsentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="11" />
            <source>Your consent</source>
            <translation>Ваша згода</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="20" />
            <source>Agree</source>
            <translation>Погоджуюся</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="26" />
            <source>Decline</source>
            <translation>Відхилити</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="36" />
            <source>This feature needs your consent before it goes on. Do you agree?</source>
            <translation>Цій функції потрібна ваша згода, щоб продовжити. Ви погоджуєтеся?</translation>
        </message>
    </context>
    <context>
        <name>UserStaticDataController</name>
        <message>
            <location filename="../../../export/contactdetails/UserStaticDataController.cpp" line="184" />
            <source>The image has %1 x %2 pixels; a logo can have at most %3 million pixels. Please choose a smaller image.</source>
            <translation>Зображення має розмір %1 × %2 пікселів; логотип може мати не більше %3 млн пікселів. Виберіть менше зображення.</translation>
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
            <translation>Підписи</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="56" />
            <source>Show labels</source>
            <translation>Показати підписи</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="65" />
            <source>Select color</source>
            <translation>Вибрати колір</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="104" />
            <source>Cursor position</source>
            <translation>Положення курсора</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="120" />
            <source>Enter GPS or USNG</source>
            <translation>Введіть GPS або USNG</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="126" />
            <source>Go</source>
            <translation>Перейти</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="133" />
            <source>Invalid GPS or USNG code</source>
            <translation>Неправильний код GPS або USNG</translation>
        </message>
    </context>
    <context>
        <name>Zonation</name>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="39" />
            <source>At least %1 zones are needed.</source>
            <translation>Потрібно щонайменше %1 зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="41" />
            <source>At most %1 zones can be made.</source>
            <translation>Можна створити щонайбільше %1 зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="52" />
            <source>The zones could not be computed from this layer.</source>
            <translation>Не вдалося обчислити зони з цього шару.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="54" />
            <source>The computation was cancelled.</source>
            <translation>Обчислення скасовано.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="77" />
            <source>Zonation</source>
            <translation>Зонування</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="83" />
            <source>Source layer</source>
            <translation>Вихідний шар</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="99" />
            <source>The project has no single-band layer to make zones from.</source>
            <translation>У проєкті немає одноканального шару для створення зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="102" />
            <source>Quality level</source>
            <translation>Рівень якості</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="111" />
            <source>Number of classes</source>
            <translation>Кількість класів</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="141" />
            <source>Generate</source>
            <translation>Створити</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="151" />
            <source>Apply</source>
            <translation>Застосувати</translation>
        </message>
    </context>
    <context>
        <name>ZonationBackend</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>Normal</source>
            <translation>Звичайна</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>High</source>
            <translation>Висока</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="382" />
            <source>Zonation</source>
            <translation>Зонування</translation>
        </message>
    </context>
    <context>
        <name>ZonationLayerItem</name>
        <message>
            <location filename="../../../zonation/entities/ZonationLayerItem.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Відтворення зонування…</translation>
        </message>
    </context>
    <context>
        <name>ZoneTable</name>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="36" />
            <source>Zone</source>
            <translation>Зона</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="37" />
            <source>Index</source>
            <translation>Індекс</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="38" />
            <source>Area [%1]</source>
            <translation>Площа [%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="39" />
            <source>Rate [units/%1]</source>
            <translation>Норма [одиниці/%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="40" />
            <source>Amount [units]</source>
            <translation>Кількість [одиниці]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="91" />
            <source>The rate could not be saved; the zone keeps its stored rate.</source>
            <translation>Не вдалося зберегти норму; для зони залишається збережена норма.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="110" />
            <source>Total amount: %1 units</source>
            <translation>Загальна кількість: %1 одиниці</translation>
        </message>
    </context>
    <context>
        <name>application::exports::BoundariesController</name>
        <message>
            <location filename="../../../export/controllers/BoundariesController.cpp" line="118" />
            <source>No boundary or obstacle with a shape is checked.</source>
            <translation>Не позначено жодної межі чи перешкоди з формою.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::CsvController</name>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="123" />
            <location filename="../../../export/controllers/CsvController.cpp" line="135" />
            <source>"%1" could not be written: %2</source>
            <translation>Не вдалося записати «%1»: %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="215" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Триває експорт; дочекайтеся його завершення.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="219" />
            <source>"%1" cannot separate decimals; choose "." or ",".</source>
            <translation>«%1» не може розділяти дробову частину; виберіть «.» або «,».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="226" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» лежить у теці зберігання карт; виберіть теку поза нею.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="260" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="270" />
            <source>Exporting annotation statistics…</source>
            <translation>Експорт статистики анотацій…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="301" />
            <source>Exporting layer statistics…</source>
            <translation>Експорт статистики шарів…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="318" />
            <source>A layer was removed while its statistics were computed.</source>
            <translation>Шар було видалено під час обчислення його статистики.</translation>
        </message>
        <message>
            <source>No layer is ticked; tick the layers whose statistics to export.</source>
            <translation>Не позначено жодного шару; позначте шари, статистику яких потрібно експортувати.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportAnnotationsController</name>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="166" />
            <source>The map has no markers to export.</source>
            <translation>У карті немає позначок для експорту.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="170" />
            <source>No marker is checked.</source>
            <translation>Не позначено жодної позначки.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportZonationController</name>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="147" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» лежить у теці зберігання карт; виберіть теку поза нею.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="195" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Триває експорт; дочекайтеся його завершення.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="210" />
            <source>"%1" cannot be written.</source>
            <translation>Не вдається записати «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="217" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="269" />
            <source>The files could not be moved into "%1".</source>
            <translation>Не вдалося перемістити файли до «%1».</translation>
        </message>
    </context>
    <context>
        <name>application::exports::PdfController</name>
        <message>
            <location filename="../../../export/controllers/PdfController.cpp" line="235" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotController</name>
        <message>
            <location filename="../../../export/controllers/SnapshotController.cpp" line="340" />
            <source>about %1</source>
            <translation>близько %1</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotGenerator</name>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="150" />
            <source>The destination "%1" is not a local file.</source>
            <translation>Призначення «%1» не є локальним файлом.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="154" />
            <source>The destination "%1" is not a plain file path.</source>
            <translation>Призначення «%1» не є простим шляхом до файлу.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="161" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Назву шару «%1» не можна використати як назву файлу.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="175" />
            <source>The raster of the layer "%1" is missing.</source>
            <translation>Бракує растра шару «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="186" />
            <source>The snapshot region is empty.</source>
            <translation>Область знімка порожня.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="189" />
            <source>A snapshot of %1 x %2 pixels cannot be made.</source>
            <translation>Неможливо створити знімок розміром %1 × %2 пікселів.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="193" />
            <source>No layer is selected for the snapshot.</source>
            <translation>Для знімка не вибрано шар.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="200" />
            <source>A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.</source>
            <translation>Знімку розміром %1 × %2 пікселів потрібно %3 пам'яті, а вільно лише %4.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="276" />
            <source>No project is open.</source>
            <translation>Немає відкритого проєкту.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="301" />
            <source>The zones of the layer could not be drawn.</source>
            <translation>Не вдалося намалювати зони шару.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="340" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::vectorExport</name>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="22" />
            <source>No file was chosen.</source>
            <translation>Файл не вибрано.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="23" />
            <source>The file name holds a NUL character.</source>
            <translation>Назва файлу містить символ NUL.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="24" />
            <source>"%1" is a folder.</source>
            <translation>«%1» — це тека.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="26" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» лежить у теці зберігання карт; виберіть теку поза нею.</translation>
        </message>
    </context>
    <context>
        <name>core::services::TrimLayersService</name>
        <message>
            <location filename="../../../core/services/trim/TrimLayersService.cpp" line="229" />
            <source>Trimming…</source>
            <translation>Обрізання…</translation>
        </message>
    </context>
    <context>
        <name>exportLayersPdf</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="87" />
            <source>Height</source>
            <translation>Висота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="90" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="76" />
            <source>Mean height</source>
            <translation>Середня висота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="93" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="80" />
            <source>Mean height (visible)</source>
            <translation>Середня висота (видиме)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="102" />
            <source>Index value</source>
            <translation>Значення індексу</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="105" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="85" />
            <source>Mean index</source>
            <translation>Середній індекс</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="108" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="89" />
            <source>Mean index (visible)</source>
            <translation>Середній індекс (видиме)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="162" />
            <source>Attachment to %1</source>
            <translation>Вкладення до %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="169" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="82" />
            <source>Name</source>
            <translation>Назва</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="179" />
            <source>US National Grid Reference</source>
            <translation>Координати US National Grid</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="281" />
            <source>Markers</source>
            <translation>Позначки</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="285" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="223" />
            <source>Annotations</source>
            <translation>Анотації</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="72" />
            <source>Layer details</source>
            <translation>Відомості про шар</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="76" />
            <source>Acquisition</source>
            <translation>Зйомка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="77" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="110" />
            <source>Center</source>
            <translation>Центр</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="79" />
            <location filename="../../../export/pdf/LayerPages.cpp" line="145" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="72" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="76" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="95" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="111" />
            <source>Area</source>
            <translation>Площа</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="83" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="87" />
            <source>Bands</source>
            <translation>Канали</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="109" />
            <source>Elevation</source>
            <translation>Висота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="110" />
            <source>Histogram and Legend</source>
            <translation>Гістограма й легенда</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="139" />
            <source>units</source>
            <translation>одиниці</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="141" />
            <source>Prescription table</source>
            <translation>Таблиця приписів</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="143" />
            <source>Zone</source>
            <translation>Зона</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="144" />
            <source>Average value</source>
            <translation>Середнє значення</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="146" />
            <source>Rate</source>
            <translation>Норма</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="148" />
            <source>Amount</source>
            <translation>Кількість</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="156" />
            <source>Total</source>
            <translation>Усього</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="180" />
            <source>Created from %1</source>
            <translation>Створено з %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="182" />
            <source>Zonation and prescription</source>
            <translation>Зонування й припис</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="78" />
            <source>Height SD</source>
            <translation>СКВ висоти</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="82" />
            <source>Height SD (visible)</source>
            <translation>СКВ висоти (видиме)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="87" />
            <source>Index SD</source>
            <translation>СКВ індексу</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="91" />
            <source>Index SD (visible)</source>
            <translation>СКВ індексу (видиме)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="108" />
            <source>Histogram equalization</source>
            <translation>Вирівнювання гістограми</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="113" />
            <source>Selected minimum value</source>
            <translation>Вибране мінімальне значення</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="115" />
            <source>Selected maximum value</source>
            <translation>Вибране максимальне значення</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="119" />
            <source>Values out of range</source>
            <translation>Значення поза діапазоном</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="64" />
            <source>Point</source>
            <translation>Точка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="68" />
            <source>Line</source>
            <translation>Лінія</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="42" />
            <source>Information not available</source>
            <translation>Відомості недоступні</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="83" />
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="84" />
            <source>Position, length or area</source>
            <translation>Положення, довжина або площа</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="85" />
            <source>Description</source>
            <translation>Опис</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="86" />
            <source>Attachm.</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="87" />
            <source>Color</source>
            <translation>Колір</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="94" />
            <source>Area annotations</source>
            <translation>Площинні анотації</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="108" />
            <source>Layer name</source>
            <translation>Назва шару</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="109" />
            <source>Acquisition time</source>
            <translation>Час зйомки</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="112" />
            <source>Page</source>
            <translation>Сторінка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="208" />
            <source>All area annotations</source>
            <translation>Усі площинні анотації</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="215" />
            <source>with %n marker(s)</source>
            <translation>з %n позначками</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="216" />
            <source>with %n annotation(s)</source>
            <translation>з %n анотаціями</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="72" />
            <source>Layer area</source>
            <translation>Площа шару</translation>
        </message>
    </context>
    <context>
        <name>exportNotices</name>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>Export finished</source>
            <translation>Експорт завершено</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>The export was saved in %1.</source>
            <translation>Експорт збережено в %1.</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Close</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Open folder</source>
            <translation>Відкрити теку</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="60" />
            <source>Cannot open the folder</source>
            <translation>Не вдається відкрити теку</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="61" />
            <source>No application on this computer opens folders. The export is in %1.</source>
            <translation>На цьому комп'ютері немає програми, що відкриває теки. Експорт розташовано в %1.</translation>
        </message>
    </context>
    <context>
        <name>fileService</name>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="11" />
            <source>Failed to delete file '%1'.</source>
            <translation>Не вдалося видалити файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="13" />
            <source>Failed to delete directory '%1'.</source>
            <translation>Не вдалося видалити теку «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="15" />
            <source>Failed to copy directory '%1'.</source>
            <translation>Не вдалося скопіювати теку «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="17" />
            <source>Failed to copy file '%1'.</source>
            <translation>Не вдалося скопіювати файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="19" />
            <source>Failed to copy as file '%1' already exists.</source>
            <translation>Не вдалося скопіювати: файл «%1» уже існує.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="21" />
            <source>Failed to write file '%1'.</source>
            <translation>Не вдалося записати файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="23" />
            <source>Cannot open file '%1'.</source>
            <translation>Не вдається відкрити файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="25" />
            <source>There is no space left on the volume of the folder '%1'.</source>
            <translation>На томі теки '%1' не залишилося вільного місця.</translation>
        </message>
    </context>
    <context>
        <name>helpers</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113" />
            <source>Imported</source>
            <translation>Імпортовано</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115" />
            <source>Satellite</source>
            <translation>Супутник</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117" />
            <source>Processed</source>
            <translation>Оброблено</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Visual</source>
            <translation>Візуальний</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Orthomosaic</source>
            <translation>Ортомозаїка</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130" />
            <source>Index</source>
            <translation>Індекс</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Elevation</source>
            <translation>Висота</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Surface Model</source>
            <translation>Модель поверхні</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148" />
            <source>None</source>
            <translation>Немає</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159" />
            <source>Unknown</source>
            <translation>Невідомо</translation>
        </message>
    </context>
    <context>
        <name>helpers::colormode</name>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="22" />
            <source>Grayscale</source>
            <translation>Відтінки сірого</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="24" />
            <source>Red-Green</source>
            <translation>Червоно-зелений</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="26" />
            <source>Glow</source>
            <translation>Розжарення</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="28" />
            <source>Turbo</source>
            <translation>Турбо</translation>
        </message>
    </context>
    <context>
        <name>helpers::datetime</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="92" />
            <source>Information not available</source>
            <translation>Інформація недоступна</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="96" />
            <source>Duration</source>
            <translation>Тривалість</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="114" />
            <source>%n sec(s)</source>
            <translation>
                <numerusform>%n с</numerusform>
                <numerusform>%n с</numerusform>
                <numerusform>%n с</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="117" />
            <source>%n hour(s)</source>
            <translation>
                <numerusform>%n год</numerusform>
                <numerusform>%n год</numerusform>
                <numerusform>%n год</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="121" />
            <source>%n min(s)</source>
            <translation>
                <numerusform>%n хв</numerusform>
                <numerusform>%n хв</numerusform>
                <numerusform>%n хв</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>migration::services::BoundaryMigrator</name>
        <message>
            <location filename="../../../migration/services/BoundaryMigrator.cpp" line="196" />
            <source>Migrating…</source>
            <translation>Міграція…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::CouchbaseToJsonMigrator</name>
        <message>
            <location filename="../../../migration/services/CouchbaseToJsonMigrator.cpp" line="158" />
            <source>Migrating…</source>
            <translation>Міграція…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::MultiPolygonGeometryMigrator</name>
        <message>
            <location filename="../../../migration/services/MultiPolygonGeometryMigrator.cpp" line="147" />
            <source>Migrating…</source>
            <translation>Міграція…</translation>
        </message>
    </context>
    <context>
        <name>notificationWindowButtons</name>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17" />
            <source>Cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18" />
            <source>No</source>
            <translation>Ні</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19" />
            <source>Yes to all</source>
            <translation>Так для всіх</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20" />
            <source>Yes</source>
            <translation>Так</translation>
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
            <translation>СКВ</translation>
        </message>
    </context>
    <context>
        <name>privateScope</name>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="64" />
            <source>Unnamed map %1</source>
            <translation>Карта без назви %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="65" />
            <source>Unnamed project %1</source>
            <translation>Проєкт без назви %1</translation>
        </message>
    </context>
    <context>
        <name>projectExporter</name>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="50" />
            <source>The map's name cannot be used as a folder name.</source>
            <translation>Назву карти не можна використати як назву теки.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="52" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» лежить у теці зберігання карт; виберіть теку поза нею.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="219" />
            <source>Exporting…</source>
            <translation>Експорт…</translation>
        </message>
    </context>
    <context>
        <name>projectService</name>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="122" />
            <source>Loading map…</source>
            <translation>Завантаження карти…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="123" />
            <source>Loading project…</source>
            <translation>Завантаження проєкту…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="137" />
            <source>Recovered map %1</source>
            <translation>Відновлена карта %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="153" />
            <source>Its unreadable files were moved aside, unchanged: %1.</source>
            <translation>Його нечитабельні файли переміщено окремо без змін: %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="158" />
            <source>Maps made again from their layers: %1; their names, descriptions and boundaries are lost.</source>
            <translation>Карти, створені заново з їхніх шарів: %1; їхні назви, описи та межі втрачено.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="165" />
            <source>Not every map made again could be stored.</source>
            <translation>Не всі створені заново карти вдалося зберегти.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ExportLayersController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ExportLayersController.cpp" line="205" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Інший експорт ще триває. Дочекайтеся його завершення або скасуйте його.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ImportImagesController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="76" />
            <source>TIFF image</source>
            <translation>Зображення TIFF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="78" />
            <source>JPEG images</source>
            <translation>Зображення JPEG</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="84" />
            <source>Allowed images</source>
            <translation>Дозволені знімки</translation>
        </message>
    </context>
    <context>
        <name>style::annotation::Annotation</name>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48" />
            <source>Yellow</source>
            <translation>Жовтий</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49" />
            <source>Blue</source>
            <translation>Синій</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50" />
            <source>Purple</source>
            <translation>Фіолетовий</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51" />
            <source>Red</source>
            <translation>Червоний</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52" />
            <source>Orange</source>
            <translation>Помаранчевий</translation>
        </message>
    </context>
    <context>
        <name>zonationBackendInternal</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="151" />
            <source>Computing Zonation…</source>
            <translation>Обчислення зонування…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Відтворення зонування…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="233" />
            <source>Reading image…</source>
            <translation>Читання зображення…</translation>
        </message>
    </context>
</TS>
