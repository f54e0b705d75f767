<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>Acknowledgements</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Acknowledgements.qml" line="20" />
            <source>Acknowledgements</source>
            <translation>Благодарности</translation>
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
            <translation>Линия</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="165" />
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="200" />
            <source>Click on the map to outline the hole</source>
            <translation>Щёлкните по карте, чтобы обвести отверстие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="201" />
            <source>Click on the map to add points, drag a point to move it</source>
            <translation>Щёлкайте по карте, чтобы добавить точки; перетащите точку, чтобы сдвинуть её</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="202" />
            <source>Drag a point to move it</source>
            <translation>Перетащите точку, чтобы сдвинуть её</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="209" />
            <source>An outline takes at most 1,000 points: accept the shape or move its points</source>
            <translation>Контур содержит не более 1000 точек: примите форму или сдвиньте её точки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="217" />
            <source>The border crosses itself: move the points apart to accept the shape</source>
            <translation>Граница пересекает себя: разведите точки, чтобы принять форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="224" />
            <source>Add hole</source>
            <translation>Добавить отверстие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="232" />
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="239" />
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="251" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>AnnotationAttachmentsViewer</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="49" />
            <source>%1 (file not found)</source>
            <translation>%1 (файл не найден)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="76" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>AnnotationCopyPanel</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="29" />
            <source>Copy all annotations to</source>
            <translation>Копировать все аннотации в</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="43" />
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="52" />
            <source>Make boundaries</source>
            <translation>Создать границы</translation>
        </message>
    </context>
    <context>
        <name>AnnotationDetails</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="51" />
            <source>Mean and deviation are given for points and areas on elevation and index layers</source>
            <translation>Среднее и отклонение даются для точек и областей на слоях высот и индексов</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="52" />
            <source>Mean and deviation are given on elevation and index layers</source>
            <translation>Среднее и отклонение даются на слоях высот и индексов</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="49" />
            <source>Computing statistics…</source>
            <translation>Расчёт статистики…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="56" />
            <source>Mean: %1
Deviation: %2
Area of pixels measured: %3</source>
            <translation>Среднее: %1
Отклонение: %2
Площадь измеренных пикселей: %3</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="64" />
            <source>View photos</source>
            <translation>Смотреть фото</translation>
        </message>
    </context>
    <context>
        <name>AnnotationEditor</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="32" />
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="64" />
            <source>Filled</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="76" />
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="84" />
            <source>Edit shape</source>
            <translation>Изменить форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="94" />
            <source>This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.</source>
            <translation>У этой формы больше 1000 точек: можно изменить имя, цвет и фото, но не форму.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="111" />
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="118" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="124" />
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>AnnotationListing</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="50" />
            <source>Import annotations</source>
            <translation>Импортировать аннотации</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="51" />
            <source>Geometry files (*.geojson *.json *.kml *.zip)</source>
            <translation>Файлы геометрии (*.geojson *.json *.kml *.zip)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="57" />
            <source>Import geotagged photos</source>
            <translation>Импортировать фото с геометками</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="59" />
            <source>Photos (*.jpg *.jpeg *.JPG *.JPEG)</source>
            <translation>Фото (*.jpg *.jpeg *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="65" />
            <source>Show annotations</source>
            <translation>Показать аннотации</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="74" />
            <source>Show labels</source>
            <translation>Показать подписи</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="85" />
            <source>Colours</source>
            <translation>Цвета</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="107" />
            <source>Import…</source>
            <translation>Импорт…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="113" />
            <source>Photos…</source>
            <translation>Фото…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="121" />
            <source>Copy…</source>
            <translation>Копировать…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="130" />
            <source>Delete all</source>
            <translation>Удалить все</translation>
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
            <translation>На этом слое пока нет аннотаций. Используйте «Аннотировать», чтобы добавить точки, линии и области.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="200" />
            <source>Focus on marker</source>
            <translation>Перейти к метке</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="56" />
            <source>Import markers</source>
            <translation>Импортировать метки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="71" />
            <source>Show markers</source>
            <translation>Показать метки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="229" />
            <source>No markers yet</source>
            <translation>Меток пока нет</translation>
        </message>
    </context>
    <context>
        <name>AnnotationPhotos</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="27" />
            <source>Attach a photo</source>
            <translation>Прикрепить фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</source>
            <translation>Изображения (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>All files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="40" />
            <source>Photos</source>
            <translation>Фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="43" />
            <source>Attach…</source>
            <translation>Прикрепить…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="48" />
            <source>View</source>
            <translation>Смотреть</translation>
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
            <translation>Линия</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="13" />
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="14" />
            <source>Areas</source>
            <translation>Области</translation>
        </message>
    </context>
    <context>
        <name>Annotations</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="27" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Zones</source>
            <translation>Зоны</translation>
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
            <translation>Аннотации</translation>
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
            <translation>Изменить аннотацию</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="24" />
            <source>Markers</source>
            <translation>Метки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="60" />
            <source>Edit marker</source>
            <translation>Изменить метку</translation>
        </message>
    </context>
    <context>
        <name>AttachmentModel</name>
        <message>
            <location filename="../../../core/models/AttachmentModel.cpp" line="37" />
            <source>Attachment %1</source>
            <translation>Вложение %1</translation>
        </message>
    </context>
    <context>
        <name>Boundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Obstacle</source>
            <translation>Препятствие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Boundary</source>
            <translation>Граница</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="85" />
            <source>Import obstacles</source>
            <translation>Импортировать препятствия</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="75" />
            <source>Import boundaries</source>
            <translation>Импортировать границы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>Vector files (*.zip *.shp *.kml *.geojson *.json)</source>
            <translation>Векторные файлы (*.zip *.shp *.kml *.geojson *.json)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>All files (*)</source>
            <translation>Все файлы (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="46" />
            <source>Boundaries</source>
            <translation>Границы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="59" />
            <source>Draw boundary</source>
            <translation>Нарисовать границу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="67" />
            <source>Draw obstacle</source>
            <translation>Нарисовать препятствие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="99" />
            <source>Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.</source>
            <translation>Щёлкайте по карте, чтобы добавить вершины, и перетаскивайте вершину, чтобы сдвинуть её. Щёлкните часть или отверстие, чтобы выбрать; инструменты над ним добавляют, удаляют или принимают.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="106" />
            <source>Click on the map where the boundary starts.</source>
            <translation>Щёлкните по карте там, где начинается граница.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="113" />
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="124" />
            <source>Edit shape</source>
            <translation>Изменить форму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="131" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="136" />
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="178" />
            <source>Reuse as a new boundary</source>
            <translation>Использовать как новую границу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="186" />
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="194" />
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="203" />
            <source>No boundaries yet. Draw one on the map or import a file.</source>
            <translation>Границ пока нет. Нарисуйте границу на карте или импортируйте файл.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="210" />
            <source>Trim layers</source>
            <translation>Обрезать слои</translation>
        </message>
    </context>
    <context>
        <name>BoundaryBackend</name>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Obstacle</source>
            <translation>Препятствие</translation>
        </message>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Boundary</source>
            <translation>Граница</translation>
        </message>
    </context>
    <context>
        <name>CaptureEventCircleRenderBackend</name>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="154" />
            <source>Invalid altitude</source>
            <translation>Неверная высота</translation>
        </message>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="157" />
            <source>Invalid location</source>
            <translation>Неверное местоположение</translation>
        </message>
    </context>
    <context>
        <name>Comparison</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="38" />
            <source>Compare</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="48" />
            <source>Side by side</source>
            <translation>Рядом</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="51" />
            <source>Split</source>
            <translation>Разделение</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="66" />
            <source>Left map</source>
            <translation>Левая карта</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="73" />
            <source>Right map</source>
            <translation>Правая карта</translation>
        </message>
    </context>
    <context>
        <name>CustomPdfReportMenu</name>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="63" />
            <source>Customize PDF report</source>
            <translation>Настроить отчёт PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="69" />
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="81" />
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="93" />
            <source>Email address</source>
            <translation>Адрес эл. почты</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="111" />
            <source>Please enter a valid email address.</source>
            <translation>Введите правильный адрес эл. почты.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="116" />
            <source>Phone number</source>
            <translation>Номер телефона</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="152" />
            <source>Add logo</source>
            <translation>Добавить логотип</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="159" />
            <source>Delete logo</source>
            <translation>Удалить логотип</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="167" />
            <source>Select image</source>
            <translation>Выбрать изображение</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="168" />
            <source>Images</source>
            <translation>Снимки</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="87" />
            <source>Projects</source>
            <translation>Проекты</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="135" />
            <source>Version %1 is available</source>
            <translation>Доступна версия %1</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="144" />
            <source>New map</source>
            <translation>Новая карта</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="150" />
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="156" />
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="182" />
            <source>Demo datasets</source>
            <translation>Демонстрационные наборы данных</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="236" />
            <source>All projects</source>
            <translation>Все проекты</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="267" />
            <source>Without group</source>
            <translation>Без группы</translation>
        </message>
    </context>
    <context>
        <name>DashboardBackend</name>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>All projects</source>
            <translation>Все проекты</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Farms</source>
            <translation>Хозяйства</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Clients</source>
            <translation>Клиенты</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Organizations</source>
            <translation>Организации</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop types</source>
            <translation>Типы культур</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop varieties</source>
            <translation>Сорта</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="91" />
            <source>(reversed)</source>
            <translation>(обратный)</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="92" />
            <source>Sort by modification date</source>
            <translation>Сортировать по дате изменения</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="93" />
            <source>Sort by name</source>
            <translation>Сортировать по имени</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="272" />
            <source>RGB example</source>
            <translation>Пример RGB</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="273" />
            <source>Example dataset using S.O.D.A with eBee Plus</source>
            <translation>Демонстрационный набор S.O.D.A с eBee Plus</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="275" />
            <source>Multispectral example</source>
            <translation>Мультиспектральный пример</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="277" />
            <source>Example dataset using Alderwick with eBee Plus</source>
            <translation>Демонстрационный набор Alderwick с eBee Plus</translation>
        </message>
    </context>
    <context>
        <name>DashboardSidebar</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="36" />
            <source>The file cannot be read.</source>
            <translation>Не удаётся прочитать файл.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="37" />
            <source>The file is not a valid camera parameters file.</source>
            <translation>Файл не является правильным файлом параметров камеры.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="50" />
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="56" />
            <source>Camera parameters file</source>
            <translation>Файл параметров камеры</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="64" />
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="80" />
            <source>Choose</source>
            <translation>Выбрать</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="84" />
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="92" />
            <source>Language and region</source>
            <translation>Язык и регион</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="94" />
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="96" />
            <source>Data storage folder</source>
            <translation>Папка хранения данных</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="98" />
            <source>Customize PDF report</source>
            <translation>Настроить отчёт PDF</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="100" />
            <source>Acknowledgements</source>
            <translation>Благодарности</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="113" />
            <source>Log out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="125" />
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="165" />
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="26" />
            <source>Knowledge base</source>
            <translation>База знаний</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="27" />
            <source>Video tutorials</source>
            <translation>Видеоуроки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="28" />
            <source>Frequently asked questions</source>
            <translation>Часто задаваемые вопросы</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="29" />
            <source>Community</source>
            <translation>Сообщество</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="30" />
            <source>Webinars</source>
            <translation>Вебинары</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="31" />
            <source>Contact support</source>
            <translation>Связаться с поддержкой</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="158" />
            <source>This build offers no help pages.</source>
            <translation>В этой сборке нет страниц справки.</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="202" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
    </context>
    <context>
        <name>DataStorageFolder</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="25" />
            <source>Data storage folder</source>
            <translation>Папка хранения данных</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="40" />
            <source>The data storage folder cannot be used. Please choose another folder.</source>
            <translation>Папку хранения данных нельзя использовать. Выберите другую папку.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="46" />
            <source>Choose folder</source>
            <translation>Выбрать папку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="53" />
            <source>Choose the data storage folder</source>
            <translation>Выберите папку хранения данных</translation>
        </message>
    </context>
    <context>
        <name>ExportAnnotationsOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="28" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile в архиве (*.zip)</translation>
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
            <translation>Слой</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="73" />
            <source>%1 of %2 checked</source>
            <translation>отмечено %1 из %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="79" />
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="86" />
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="119" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архиве)</translation>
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
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="116" />
            <source>No annotations to export.</source>
            <translation>Нет аннотаций для экспорта.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="141" />
            <source>Export annotations</source>
            <translation>Экспортировать аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="49" />
            <source>Annotations</source>
            <translation>Аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="55" />
            <source>Markers</source>
            <translation>Метки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="125" />
            <source>No markers to export.</source>
            <translation>Нет меток для экспорта.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="150" />
            <source>Export markers</source>
            <translation>Экспортировать метки</translation>
        </message>
    </context>
    <context>
        <name>ExportBoundariesOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="21" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>Shapefile в архиве (*.zip)</translation>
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
            <translation>Все</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="73" />
            <source>None in this project.</source>
            <translation>В этом проекте нет.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="82" />
            <source>Boundaries</source>
            <translation>Границы</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="88" />
            <source>Field boundaries</source>
            <translation>Границы полей</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="93" />
            <source>Obstacles</source>
            <translation>Препятствия</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="98" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архиве)</translation>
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
            <translation>Атрибуты</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Name of each polygon</source>
            <translation>Имя каждого полигона</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Client, farm and field</source>
            <translation>Клиент, хозяйство и поле</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="117" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="127" />
            <source>Export boundaries</source>
            <translation>Экспортировать границы</translation>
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
            <translation>Статистика слоёв и меток отмеченных слоёв в виде файлов CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and annotation statistics of the checked layers, as CSV files.</source>
            <translation>Статистика слоёв и аннотаций отмеченных слоёв в виде файлов CSV.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="57" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="61" />
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="68" />
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The map has no elevation or index layer.</source>
            <translation>В карте нет слоя высот или индекса.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The project has no elevation or index layer.</source>
            <translation>В проекте нет слоя высот или индекса.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="112" />
            <source>Decimal separator</source>
            <translation>Десятичный разделитель</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Point (1.5)</source>
            <translation>Точка (1.5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Comma (1,5)</source>
            <translation>Запятая (1,5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="131" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="143" />
            <source>Export statistics into</source>
            <translation>Экспортировать статистику в</translation>
        </message>
        <message>
            <source>Tick the layers whose statistics to export.</source>
            <translation>Отметьте слои, статистику которых нужно экспортировать.</translation>
        </message>
    </context>
    <context>
        <name>ExportCustomizedPdfToggle</name>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="46" />
            <source>Standard PDF</source>
            <translation>Стандартный PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="56" />
            <source>Custom PDF</source>
            <translation>Свой PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="68" />
            <source>To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.</source>
            <translation>Чтобы создать собственный отчёт, введите контактные данные на начальной странице в разделе Настройки › Настроить отчёт PDF.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersBackend</name>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="170" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="369" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Другой экспорт ещё выполняется. Дождитесь его окончания или отмените его.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="217" />
            <source>No image layer is checked for export.</source>
            <translation>Для экспорта не отмечен ни один слой изображения.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="226" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Имя слоя «%1» нельзя использовать как имя файла.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="230" />
            <source>The file of the layer "%1" is missing.</source>
            <translation>Отсутствует файл слоя «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="243" />
            <source>The layer "%1" is not loaded.</source>
            <translation>Слой «%1» не загружен.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="276" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="290" />
            <source>The export folder may not lie in the storage's Data folder.</source>
            <translation>Папка экспорта не может находиться в папке Data хранилища.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="311" />
            <source>The file %1 would replace a layer's own data.</source>
            <translation>Файл %1 заменил бы собственные данные слоя.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="387" />
            <source>The file %1 cannot be replaced: it is read-only or not a file.</source>
            <translation>Файл %1 нельзя заменить: он только для чтения или не является файлом.</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="395" />
            <source>Cannot write %1: %2</source>
            <translation>Не удаётся записать %1: %2</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="404" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="455" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="477" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="497" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="511" />
            <source>Could not write %1.</source>
            <translation>Не удалось записать %1.</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersOptions</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="51" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="57" />
            <source>Select layers</source>
            <translation>Выбрать слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Visual</source>
            <translation>Визуальный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Orthomosaic</source>
            <translation>Ортомозаика</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no visual layer yet</source>
            <translation>Визуального слоя пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no orthomosaic yet</source>
            <translation>Ортомозаики пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Elevation</source>
            <translation>Высота</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Surface Model</source>
            <translation>Модель поверхности</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no elevation layer yet</source>
            <translation>Слоя высот пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no surface model yet</source>
            <translation>Модели поверхности пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="76" />
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="100" />
            <source>Export settings</source>
            <translation>Параметры экспорта</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="105" />
            <source>Overviews (image pyramids)</source>
            <translation>Обзоры (пирамиды изображений)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>No overviews</source>
            <translation>Без обзоров</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>Embedded overviews</source>
            <translation>Встроенные обзоры</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="114" />
            <source>Image scale</source>
            <translation>Масштаб снимка</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="132" />
            <source>Total export size (approx.):</source>
            <translation>Общий размер экспорта (прибл.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="137" />
            <source>Calculating…</source>
            <translation>Расчёт…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="145" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="156" />
            <source>Export layers to</source>
            <translation>Экспортировать слои в</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersSelection</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportLayersSelection.qml" line="39" />
            <source>Include elevation</source>
            <translation>Включить высоту</translation>
        </message>
    </context>
    <context>
        <name>ExportMenu</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>There are no annotations yet</source>
            <translation>Аннотаций пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="63" />
            <source>There are no boundaries yet</source>
            <translation>Границ пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="50" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="57" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="58" />
            <source>Annotations</source>
            <translation>Аннотации</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Boundaries</source>
            <translation>Границы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>Zones</source>
            <translation>Зоны</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="64" />
            <source>CSV statistics</source>
            <translation>Статистика CSV</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="65" />
            <source>Snapshot</source>
            <translation>Снимок</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="66" />
            <source>PDF report</source>
            <translation>Отчёт PDF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="67" />
            <source>Share to Brenmark</source>
            <translation>Опубликовать в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Markers</source>
            <translation>Метки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>There are no markers yet</source>
            <translation>Меток пока нет</translation>
        </message>
    </context>
    <context>
        <name>ExportPdfOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="163" />
            <source>There are no markers yet</source>
            <translation>Меток пока нет</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="89" />
            <source>PDF report</source>
            <translation>Отчёт PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="93" />
            <source>Select options</source>
            <translation>Выбрать параметры</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="110" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="130" />
            <source>Annotations of these colours</source>
            <translation>Аннотации этих цветов</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="157" />
            <source>Include markers</source>
            <translation>Включить метки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="164" />
            <source>Include basemap</source>
            <translation>Включить подложку</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="169" />
            <source>Paper size</source>
            <translation>Размер бумаги</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="182" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="193" />
            <source>Save PDF report</source>
            <translation>Сохранить отчёт PDF</translation>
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
            <translation>Снимок</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="56" />
            <source>Extent</source>
            <translation>Охват</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="61" />
            <source>Current view</source>
            <translation>Текущий вид</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="68" />
            <source>Full map</source>
            <translation>Вся карта</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="75" />
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="85" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show markers</source>
            <translation>Показать метки</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show annotations</source>
            <translation>Показать аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="103" />
            <source>Show labels</source>
            <translation>Показать подписи</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="111" />
            <source>Include basemap</source>
            <translation>Включить подложку</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="119" />
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="121" />
            <source>Dimensions</source>
            <translation>Размеры</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="123" />
            <source>File size</source>
            <translation>Размер файла</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="130" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="141" />
            <source>Save snapshot</source>
            <translation>Сохранить снимок</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="143" />
            <source>PNG image (*.png)</source>
            <translation>Изображение PNG (*.png)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="144" />
            <source>JPEG image (*.jpeg *.jpg)</source>
            <translation>Изображение JPEG (*.jpeg *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>ExportZonationOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="21" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile (в архиве)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="22" />
            <source>Shapefile (files)</source>
            <translation>Shapefile (файлы)</translation>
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
            <translation>Зоны</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="73" />
            <source>The project has no zone layers yet.</source>
            <translation>В проекте пока нет слоёв зон.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="76" />
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="88" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="98" />
            <source>Export zones into a folder</source>
            <translation>Экспортировать зоны в папку</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <location filename="../../../core/services/overlay/qml/Workspace/Dialogs/FileDialog.qml" line="9" />
            <source>Choose a folder</source>
            <translation>Выберите папку</translation>
        </message>
    </context>
    <context>
        <name>GettingStarted</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="36" />
            <source>Getting started</source>
            <translation>Начало работы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="46" />
            <source>Create a map from your drone images: start with a new map and add the images of a flight.</source>
            <translation>Создайте карту из снимков с дрона: начните новую карту и добавьте снимки полёта.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="47" />
            <source>Create a project from your drone images: start with a new project and add the images of a flight.</source>
            <translation>Создайте проект из снимков с дрона: начните новый проект и добавьте снимки полёта.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New map</source>
            <translation>Новая карта</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New project</source>
            <translation>Новый проект</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="65" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>GlobalProgressBar</name>
        <message>
            <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>ImportDetailsSidebar</name>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="37" />
            <source>JPEG images</source>
            <translation>Изображения JPEG</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="38" />
            <source>Allowed images</source>
            <translation>Допустимые снимки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="135" />
            <source>Import details</source>
            <translation>Сведения об импорте</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="164" />
            <source>We are sorry.</source>
            <translation>Приносим извинения.</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="180" />
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="186" />
            <source>Image source</source>
            <translation>Источник снимка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="199" />
            <source>Image file information</source>
            <translation>Сведения о файле снимка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="205" />
            <source>Acquisition</source>
            <translation>Съёмка</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="212" />
            <source>Reflectance targets</source>
            <translation>Эталоны отражения</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="226" />
            <source>Add more images</source>
            <translation>Добавить ещё снимки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="234" />
            <source>Import images</source>
            <translation>Импортировать снимки</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="235" />
            <source>Import folder</source>
            <translation>Импортировать папку</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="276" />
            <source>Start processing</source>
            <translation>Начать обработку</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="254" />
            <source>Discard images</source>
            <translation>Отбросить снимки</translation>
        </message>
    </context>
    <context>
        <name>ImportGeoTiffBackend</name>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="220" />
            <source>Importing GeoTIFF…</source>
            <translation>Импорт GeoTIFF…</translation>
        </message>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="345" />
            <source>Creating overviews…</source>
            <translation>Создание обзоров…</translation>
        </message>
    </context>
    <context>
        <name>ImportImages</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="53" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="107" />
            <source>Import folder</source>
            <translation>Импортировать папку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="54" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="131" />
            <source>Import orthomosaic</source>
            <translation>Импортировать ортомозаику</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="55" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="106" />
            <source>Import images</source>
            <translation>Импортировать снимки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="91" />
            <source>Import files</source>
            <translation>Импортировать файлы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="99" />
            <source>Import drone flight images to create a map</source>
            <translation>Импортируйте снимки полёта дрона, чтобы создать карту</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="124" />
            <source>Open previously created orthomosaic</source>
            <translation>Открыть ранее созданную ортомозаику</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorBackend</name>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="41" />
            <source>Invalid character</source>
            <translation>Недопустимый символ</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="43" />
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="68" />
            <source>Invalid formula</source>
            <translation>Неверная формула</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="50" />
            <source>Syntax error</source>
            <translation>Синтаксическая ошибка</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="52" />
            <source>Missing brackets</source>
            <translation>Не хватает скобок</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="55" />
            <source>Incorrect brackets</source>
            <translation>Неверные скобки</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="57" />
            <source>Incorrect argument count</source>
            <translation>Неверное число аргументов</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="59" />
            <source>Unexpected symbol</source>
            <translation>Неожиданный символ</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="61" />
            <source>Variable not available</source>
            <translation>Переменная недоступна</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="63" />
            <source>Formula too long</source>
            <translation>Слишком длинная формула</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="65" />
            <source>Too many nested brackets</source>
            <translation>Слишком много вложенных скобок</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="209" />
            <source>Saving Custom Index…</source>
            <translation>Сохранение пользовательского индекса…</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="109" />
            <source>Custom index</source>
            <translation>Пользовательский индекс</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="114" />
            <source>Source layer</source>
            <translation>Исходный слой</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="130" />
            <source>Bands: %1</source>
            <translation>Каналы: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="133" />
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="138" />
            <source>Index name</source>
            <translation>Название индекса</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="143" />
            <source>Formula</source>
            <translation>Формула</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="183" />
            <source>%1 at character %2</source>
            <translation>%1 в символе %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="211" />
            <source>A stored index already has this name with another formula.</source>
            <translation>Сохранённый индекс уже носит это имя с другой формулой.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="215" />
            <source>Stored formulas</source>
            <translation>Сохранённые формулы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="241" />
            <source>Delete this formula</source>
            <translation>Удалить эту формулу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="251" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="258" />
            <source>Generate</source>
            <translation>Создать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="267" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview: %1</source>
            <translation>Предпросмотр: %1</translation>
        </message>
    </context>
    <context>
        <name>IndexGenerator</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="32" />
            <source>near-infrared and blue</source>
            <translation>ближний ИК и синий</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="33" />
            <source>near-infrared and green</source>
            <translation>ближний ИК и зелёный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="34" />
            <source>near-infrared, red edge and red</source>
            <translation>ближний ИК, красный край и красный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="38" />
            <source>near-infrared, red and green</source>
            <translation>ближний ИК, красный и зелёный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="36" />
            <source>near-infrared and red edge</source>
            <translation>ближний ИК и красный край</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="37" />
            <source>near-infrared and red</source>
            <translation>ближний ИК и красный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="39" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="41" />
            <source>red, green and blue</source>
            <translation>красный, зелёный и синий</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="40" />
            <source>thermal infrared</source>
            <translation>тепловой ИК</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="70" />
            <source>Indices</source>
            <translation>Индексы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="75" />
            <source>Source layer</source>
            <translation>Исходный слой</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="91" />
            <source>No layer of this project has two bands or more. Indices are made from an orthomosaic's colour or multispectral bands.</source>
            <translation>Ни в одном слое проекта нет двух или более каналов. Индексы строятся по цветным или мультиспектральным каналам ортомозаики.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="96" />
            <source>Indices to make</source>
            <translation>Создаваемые индексы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="129" />
            <source>Not offered, the layer lacks the bands they need: %1.</source>
            <translation>Не предлагаются: в слое нет нужных каналов: %1.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="148" />
            <source>Generate %1 indices</source>
            <translation>Создать индексы: %1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="149" />
            <source>Generate</source>
            <translation>Создать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="159" />
            <source>Custom formula…</source>
            <translation>Своя формула…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="48" />
            <source>Thermal</source>
            <translation>Тепловой</translation>
        </message>
    </context>
    <context>
        <name>IndexGeneratorBackend</name>
        <message>
            <location filename="../../../core/services/indexgenerator/IndexGeneratorBackend.cpp" line="127" />
            <source>Generating Indices…</source>
            <translation>Создание индексов…</translation>
        </message>
    </context>
    <context>
        <name>IndexService</name>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="246" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere.</source>
            <translation>Формула не даёт значения ни в одном пикселе слоя, например если везде делит на ноль.</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="294" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere. No layer was made.</source>
            <translation>Формула не даёт значения ни в одном пикселе слоя, например если везде делит на ноль. Слой не создан.</translation>
        </message>
    </context>
    <context>
        <name>LanguageAndRegion</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="22" />
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="34" />
            <source>Country</source>
            <translation>Страна</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="47" />
            <source>The language changes when you leave this page.</source>
            <translation>Язык сменится, когда вы покинете эту страницу.</translation>
        </message>
    </context>
    <context>
        <name>LayerStatistics</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="42" />
            <source>Computing…</source>
            <translation>Расчёт…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Whole layer</source>
            <translation>Весь слой</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Covered ground</source>
            <translation>Покрытая площадь</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="59" />
            <source>Shown in color</source>
            <translation>Показано в цвете</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="78" />
            <source>Mean</source>
            <translation>Среднее</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="84" />
            <source>Standard deviation</source>
            <translation>Стандартное отклонение</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="90" />
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
    </context>
    <context>
        <name>LayerVisualSettings</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="56" />
            <source>Type a number for both ends of the range.</source>
            <translation>Введите число для обоих концов диапазона.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="58" />
            <source>The minimum must be below the maximum.</source>
            <translation>Минимум должен быть меньше максимума.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="60" />
            <source>The range must lie between %1 and %2.</source>
            <translation>Диапазон должен лежать между %1 и %2.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="91" />
            <source>Color map</source>
            <translation>Цветовая шкала</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="120" />
            <source>Range (%1)</source>
            <translation>Диапазон (%1)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="121" />
            <source>Range</source>
            <translation>Диапазон</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="157" />
            <source>Hide values outside the range</source>
            <translation>Скрыть значения вне диапазона</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="167" />
            <source>Equalize the histogram</source>
            <translation>Выровнять гистограмму</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="177" />
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
    </context>
    <context>
        <name>Localization</name>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="35" />
            <source>Language and units</source>
            <translation>Язык и единицы</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="43" />
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="58" />
            <source>Country</source>
            <translation>Страна</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="73" />
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Metric</source>
            <translation>Метрическая</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Imperial</source>
            <translation>Имперская</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="94" />
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="101" />
            <source>Log out</source>
            <translation>Выйти</translation>
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <location filename="../../../login/qml/Login.qml" line="59" />
            <source>Sign in to your account</source>
            <translation>Войдите в свою учётную запись</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="67" />
            <source>E-mail</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="77" />
            <source>name@example.com</source>
            <translation>name@example.ru</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="87" />
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="108" />
            <source>Log in</source>
            <translation>Войти</translation>
        </message>
    </context>
    <context>
        <name>MapBoundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="205" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="217" />
            <source>Add part</source>
            <translation>Добавить часть</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="225" />
            <source>Add hole</source>
            <translation>Добавить отверстие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove hole</source>
            <translation>Удалить отверстие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove part</source>
            <translation>Удалить часть</translation>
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
            <translation>Введите правильный URL подложки</translation>
        </message>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="148" />
            <source>'%1' not supported</source>
            <translation>«%1» не поддерживается</translation>
        </message>
    </context>
    <context>
        <name>MeasurementMapOverlay</name>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="89" />
            <source>Distance</source>
            <translation>Расстояние</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="91" />
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="120" />
            <source>Click on the map to outline an area</source>
            <translation>Щёлкните по карте, чтобы обвести область</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="121" />
            <source>Click on the map to measure a distance</source>
            <translation>Щёлкните по карте, чтобы измерить расстояние</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="125" />
            <source>Area: %1</source>
            <translation>Площадь: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="126" />
            <source>Distance: %1</source>
            <translation>Расстояние: %1</translation>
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
            <translation>%1 × %2 пикселей</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="356" />
            <source>Length</source>
            <translation>Длина</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="360" />
            <source>Area</source>
            <translation>Площадь</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="372" />
            <source>Location</source>
            <translation>Местоположение</translation>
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
            <translation>Не удалось удалить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36" />
            <source>Cannot remove map '%1'.</source>
            <translation>Не удаётся удалить карту «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37" />
            <source>Cannot remove project '%1'.</source>
            <translation>Не удаётся удалить проект «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40" />
            <source>Cannot remove: '%1'.</source>
            <translation>Не удаётся удалить: «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43" />
            <source>Cannot remove the following map files: %1</source>
            <translation>Не удаётся удалить следующие файлы карты: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44" />
            <source>Cannot remove the following project files: %1</source>
            <translation>Не удаётся удалить следующие файлы проекта: %1</translation>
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
            <translation>Ошибка загрузки файла</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51" />
            <source>Cannot load the GeoTIFF file '%1'.</source>
            <translation>Не удаётся загрузить файл GeoTIFF «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52" />
            <source>The map will now be discarded.</source>
            <translation>Карта будет удалена.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264" />
            <source>Do you want to save the log files (needed for further analysis by support)?</source>
            <translation>Сохранить файлы журналов (нужны поддержке для анализа)?</translation>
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
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58" />
            <source>Could not save boundary '%1'.</source>
            <translation>Не удалось сохранить границу «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60" />
            <source>Boundary error</source>
            <translation>Ошибка границы</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61" />
            <source>Failed to add a new boundary</source>
            <translation>Не удалось добавить новую границу</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64" />
            <source>Cannot load the file '%1'.</source>
            <translation>Не удаётся загрузить файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70" />
            <source>Failed to stitch images</source>
            <translation>Не удалось сшить снимки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67" />
            <source>An error occurred while stitching the images.</source>
            <translation>При сшивке снимков произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71" />
            <source>An error occurred while stitching the images. The map will now be discarded.</source>
            <translation>При сшивке снимков произошла ошибка. Карта будет удалена.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="754" />
            <source>Failed to export</source>
            <translation>Ошибка экспорта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="376" />
            <source>An error occurred while exporting.</source>
            <translation>При экспорте произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80" />
            <source>Failed to trim layers</source>
            <translation>Не удалось обрезать слои</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81" />
            <source>One or more layers could not be trimmed.</source>
            <translation>Не удалось обрезать один или несколько слоёв.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83" />
            <source>Index generation failed</source>
            <translation>Не удалось создать индекс</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84" />
            <source>One or more indices could not be generated.</source>
            <translation>Не удалось создать один или несколько индексов.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87" />
            <source>To access this map please download and install the latest version of %1.</source>
            <translation>Чтобы открыть эту карту, загрузите и установите последнюю версию %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90" />
            <source>To access this project please download and install the latest version of %1.</source>
            <translation>Чтобы открыть этот проект, загрузите и установите последнюю версию %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94" />
            <source>Failed to create folders</source>
            <translation>Не удалось создать папки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95" />
            <source>Could not create required application folders.</source>
            <translation>Не удалось создать нужные папки приложения.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97" />
            <source>Interacting with maps will not be possible.</source>
            <translation>Работа с картами будет невозможна.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98" />
            <source>Interacting with projects will not be possible.</source>
            <translation>Работа с проектами будет невозможна.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100" />
            <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
            <translation>Убедитесь, что у вас есть права на запись в папку хранения, или измените папку в настройках</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104" />
            <source>Confirm to cancel download</source>
            <translation>Подтвердите отмену загрузки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105" />
            <source>Stop downloading and leave the satellite data tool?</source>
            <translation>Прервать загрузку и закрыть инструмент спутниковых данных?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108" />
            <source>Failed to compute zonation</source>
            <translation>Не удалось рассчитать зонирование</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109" />
            <source>Zonation for layer '%1' could not be computed.</source>
            <translation>Не удалось рассчитать зонирование слоя «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113" />
            <source>The markers have an invalid format.</source>
            <translation>Метки имеют неверный формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114" />
            <source>The annotations have an invalid format.</source>
            <translation>Аннотации имеют неверный формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117" />
            <source>File '%1' does not contain any supported geometry.</source>
            <translation>Файл «%1» не содержит поддерживаемой геометрии.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120" />
            <source>Map database in folder '%1' could not be opened.</source>
            <translation>Не удалось открыть базу карт в папке «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122" />
            <source>Project database in folder '%1' could not be opened.</source>
            <translation>Не удалось открыть базу проектов в папке «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125" />
            <source>Satellite download limit reached</source>
            <translation>Достигнут лимит загрузок спутниковых данных</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126" />
            <source>You have reached your monthly satellite data download limit. Please contact support.</source>
            <translation>Достигнут месячный лимит загрузки спутниковых данных. Обратитесь в поддержку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131" />
            <source>Could not save obstacle '%1'.</source>
            <translation>Не удалось сохранить препятствие «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133" />
            <source>Obstacle error</source>
            <translation>Ошибка препятствия</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134" />
            <source>Failed to add a new obstacle</source>
            <translation>Не удалось добавить новое препятствие</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136" />
            <source>Map database in folder '%1' could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
            <translation>Не удалось закрыть базу карт в папке «%1»; карты могут открываться неправильно. Закройте и снова откройте приложение.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139" />
            <source>Project database in folder '%1' could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
            <translation>Не удалось закрыть базу проектов в папке «%1»; проекты могут открываться неправильно. Закройте и снова откройте приложение.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145" />
            <source>The boundaries have an invalid format.</source>
            <translation>Границы имеют неверный формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148" />
            <source>The obstacles have an invalid format.</source>
            <translation>Препятствия имеют неверный формат.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150" />
            <source>Failed to find folder</source>
            <translation>Папка не найдена</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151" />
            <source>Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified in the settings menu is accessible.</source>
            <translation>Папка хранения не найдена. Убедитесь, что «Папка хранения данных», указанная в настройках, доступна.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155" />
            <source>Root folder selected</source>
            <translation>Выбрана корневая папка</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156" />
            <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was '%1').</source>
            <translation>Корневая папка диска не может быть папкой хранения (выбрано: «%1»).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="761" />
            <source>Import failed</source>
            <translation>Ошибка импорта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161" />
            <source>Map '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Карту «%1» не удалось импортировать из-за нехватки места на устройстве.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164" />
            <source>Project '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>Проект «%1» не удалось импортировать из-за нехватки места на устройстве.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169" />
            <source>Map '%1' already exists and will not be imported, please use the existing map.</source>
            <translation>Карта «%1» уже существует и не будет импортирована; используйте существующую карту.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172" />
            <source>Project '%1' already exists and will not be imported, please use the existing project.</source>
            <translation>Проект «%1» уже существует и не будет импортирован; используйте существующий проект.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308" />
            <source>Migration failed</source>
            <translation>Ошибка миграции</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177" />
            <source>Project '%1' already exists and will not be migrated, please use the existing project.</source>
            <translation>Проект «%1» уже существует и не будет перенесён; используйте существующий проект.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182" />
            <source>Map '%1' had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
            <translation>При импорте содержимого карты «%1» произошли ошибки. Убедитесь, что карта не была уже импортирована под другим именем.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185" />
            <source>Project '%1' had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
            <translation>При импорте содержимого проекта «%1» произошли ошибки. Убедитесь, что проект не был уже импортирован под другим именем.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191" />
            <source>An error occurred while exporting the map.</source>
            <translation>При экспорте карты произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192" />
            <source>An error occurred while exporting the project.</source>
            <translation>При экспорте проекта произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195" />
            <source>Failed to rename map '%1' to '%2'.</source>
            <translation>Не удалось переименовать карту «%1» в «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196" />
            <source>Failed to rename project '%1' to '%2'.</source>
            <translation>Не удалось переименовать проект «%1» в «%2».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199" />
            <source>Failed to save map description: %1</source>
            <translation>Не удалось сохранить описание карты: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200" />
            <source>Failed to save project description: %1</source>
            <translation>Не удалось сохранить описание проекта: %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202" />
            <source>Failed to add attachment</source>
            <translation>Не удалось добавить вложение</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203" />
            <source>Annotation attachment '%1' could not be added.</source>
            <translation>Не удалось добавить вложение «%1» к аннотации.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206" />
            <source>Holes are not supported in Brenmark</source>
            <translation>Brenmark не поддерживает отверстия</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207" />
            <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
            <translation>Выбранные аннотации содержат как минимум одно отверстие. Brenmark пока не поддерживает отверстия; они будут удалены при загрузке.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212" />
            <source>Cannot load old data</source>
            <translation>Невозможно загрузить старые данные</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213" />
            <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
            <translation>Эта версия %1 не может загрузить данные, созданные в версиях старше %2. Чтобы получить доступ к старым данным, удалите эту версию %1 и установите версию %3. Если нужен установщик этой версии, обратитесь в поддержку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219" />
            <source>Copy and create single polygons</source>
            <translation>Копировать и создать отдельные полигоны</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220" />
            <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
            <translation>При создании отдельных полигонов вложения и описание не копируются. Исходный полигон не меняется.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224" />
            <source>Exceeded recommended image size</source>
            <translation>Превышен рекомендуемый размер снимка</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225" />
            <source>A square image with file size not larger than 1MB is recommended.</source>
            <translation>Рекомендуется квадратное изображение размером не более 1 МБ.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230" />
            <source>Failed to save custom PDF logo file, please try again.</source>
            <translation>Не удалось сохранить логотип своего PDF, повторите попытку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234" />
            <source>Failed to save custom PDF data, please try again.</source>
            <translation>Не удалось сохранить данные своего PDF, повторите попытку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237" />
            <source>Please try again in a moment</source>
            <translation>Повторите попытку чуть позже</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238" />
            <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
            <translation>К сожалению, спутниковые серверы сейчас перегружены. Подождите не менее 2 минут и повторите попытку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242" />
            <source>Log file error</source>
            <translation>Ошибка файлов журнала</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243" />
            <source>Failed to gather %n log file(s).</source>
            <translation>
                <numerusform>Не удалось собрать %n файл журнала.</numerusform>
                <numerusform>Не удалось собрать %n файла журнала.</numerusform>
                <numerusform>Не удалось собрать %n файлов журнала.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="450" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="695" />
            <source>Confirm to discard changes</source>
            <translation>Подтвердите отмену изменений</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246" />
            <source>Are you sure you want to discard the changes for this obstacle?</source>
            <translation>Отменить изменения этого препятствия?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250" />
            <source>Unable to detect sufficient disk space</source>
            <translation>Не удаётся определить, хватит ли места</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251" />
            <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
            <translation>Внимание: в выбранной папке может не хватить места, и сохранение может неожиданно завершиться ошибкой. Проверьте свободное место и права на запись или выберите другую папку.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258" />
            <source>%n project(s) failed to remove farm '%1'.</source>
            <translation>
                <numerusform>В %n проекте не удалось удалить хозяйство «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить хозяйство «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить хозяйство «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261" />
            <source>An error occurred while creating the map '%1', it will now be discarded.</source>
            <translation>При создании карты «%1» произошла ошибка; она будет удалена.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269" />
            <source>%n project(s) failed to remove client '%1'.</source>
            <translation>
                <numerusform>В %n проекте не удалось удалить клиента «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить клиента «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить клиента «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273" />
            <source>%n project(s) failed to remove organization '%1'.</source>
            <translation>
                <numerusform>В %n проекте не удалось удалить организацию «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить организацию «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить организацию «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277" />
            <source>%n project(s) failed to remove crop type '%1'.</source>
            <translation>
                <numerusform>В %n проекте не удалось удалить тип культуры «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить тип культуры «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить тип культуры «%1».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281" />
            <source>%n project(s) failed to remove crop variety '%1'.</source>
            <translation>
                <numerusform>В %n проекте не удалось удалить сорт «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить сорт «%1».</numerusform>
                <numerusform>В %n проектах не удалось удалить сорт «%1».</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296" />
            <source>Failed to set project group</source>
            <translation>Не удалось задать группу проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285" />
            <source>Failed to set the farm to '%1'.</source>
            <translation>Не удалось задать хозяйство «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288" />
            <source>Failed to set the client to '%1'.</source>
            <translation>Не удалось задать клиента «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291" />
            <source>Failed to set the organization to '%1'.</source>
            <translation>Не удалось задать организацию «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294" />
            <source>Failed to set the crop type to '%1'.</source>
            <translation>Не удалось задать тип культуры «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297" />
            <source>Failed to set the crop variety to '%1'.</source>
            <translation>Не удалось задать сорт «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299" />
            <source>Satellite data import failed</source>
            <translation>Ошибка импорта спутниковых данных</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300" />
            <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
            <translation>Импорт спутниковых данных не удался из-за проблем у поставщика данных.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304" />
            <source>Layer creation failed</source>
            <translation>Не удалось создать слой</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305" />
            <source>The creation of layers from the days you selected failed.</source>
            <translation>Не удалось создать слои по выбранным дням.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309" />
            <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
            <translation>Проекты перенесены, но одну или несколько групп проектов перенести не удалось. Проверьте группы: возможно, их придётся задать вручную</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315" />
            <source>Failed to import images with GPS information as markers.</source>
            <translation>Не удалось импортировать снимки с GPS-данными как метки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317" />
            <source>Failed to import images with GPS information as annotations.</source>
            <translation>Не удалось импортировать снимки с GPS-данными как аннотации.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="439" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="563" />
            <source>Warning loading file</source>
            <translation>Предупреждение при загрузке файла</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321" />
            <source>Failed to import one or more images with GPS information as markers.</source>
            <translation>Не удалось импортировать один или несколько снимков с GPS-данными как метки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324" />
            <source>Failed to import one or more images with GPS information as annotations.</source>
            <translation>Не удалось импортировать один или несколько снимков с GPS-данными как аннотации.</translation>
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
            <translation>Мало места на диске</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329" />
            <source>Low storage space detected for creating the temporary files.</source>
            <translation>Мало места для временных файлов.</translation>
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
            <translation>Похоже, свободно всего %1.</translation>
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
            <translation>Всё равно продолжить?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335" />
            <source>Failed to generate preview</source>
            <translation>Не удалось создать предпросмотр</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336" />
            <source>An error occurred while generating the index preview.</source>
            <translation>При создании предпросмотра индекса произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340" />
            <source>An error occurred while saving the custom index.</source>
            <translation>При сохранении пользовательского индекса произошла ошибка.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344" />
            <source>Could not save layer '%1'.</source>
            <translation>Не удалось сохранить слой «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347" />
            <source>Could not save map '%1'.</source>
            <translation>Не удалось сохранить карту «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348" />
            <source>Could not save project '%1'.</source>
            <translation>Не удалось сохранить проект «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350" />
            <source>Invalid area</source>
            <translation>Неверная область</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351" />
            <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
            <translation>Эта область недопустима. Измените её так, чтобы линии не пересекались.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355" />
            <source>Application already running</source>
            <translation>Приложение уже запущено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356" />
            <source>'%1' is already open, please close the current session to open a new session.</source>
            <translation>«%1» уже открыт; закройте текущий сеанс, чтобы открыть новый.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360" />
            <source>Upload failed</source>
            <translation>Ошибка загрузки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361" />
            <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
            <translation>При загрузке в Brenmark произошла ошибка. Повторите попытку. Если ошибка повторится, обратитесь в поддержку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365" />
            <source>Project quota allowance exceeded</source>
            <translation>Превышена квота проектов</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366" />
            <source>The maximum number of projects uploaded to Brenmark has been reached. Please contact support.</source>
            <translation>Достигнуто максимальное число проектов, загруженных в Brenmark. Обратитесь в поддержку.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370" />
            <source>Cancelation not possible</source>
            <translation>Отмена невозможна</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371" />
            <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
            <translation>Загруженные слои уже обрабатываются в Brenmark. Управляйте проектом прямо в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375" />
            <source>Failed to export all items</source>
            <translation>Не удалось экспортировать все элементы</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="377" />
            <source>One or more items might be missing.</source>
            <translation>Возможно, отсутствуют один или несколько элементов.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380" />
            <source>File '%1' contains geometry which is not supported and will not be displayed.</source>
            <translation>Файл «%1» содержит неподдерживаемую геометрию, она не будет показана.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="384" />
            <source>Cannot load map because it is not a %1 map.</source>
            <translation>Невозможно загрузить карту: это не карта %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="385" />
            <source>Cannot load project because it is not a %1 project.</source>
            <translation>Невозможно загрузить проект: это не проект %1.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388" />
            <source>%n layer(s) or boundary(s) could not be loaded.</source>
            <translation>
                <numerusform>Не удалось загрузить %n слой или границу.</numerusform>
                <numerusform>Не удалось загрузить %n слоя или границы.</numerusform>
                <numerusform>Не удалось загрузить %n слоёв или границ.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="391" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411" />
            <source>Failed to log in</source>
            <translation>Не удалось войти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412" />
            <source>Could not log in.</source>
            <translation>Не удалось войти.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393" />
            <source>There was a problem retrieving your account information from the server.</source>
            <translation>Не удалось получить данные учётной записи с сервера.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="399" />
            <source>Please verify your email to confirm your account.</source>
            <translation>Подтвердите адрес эл. почты, чтобы активировать учётную запись.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402" />
            <source>Failed to send verification email</source>
            <translation>Не удалось отправить письмо для подтверждения</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403" />
            <source>Could not send verification email. Please check your email and network connection.</source>
            <translation>Не удалось отправить письмо для подтверждения. Проверьте адрес электронной почты и подключение к сети.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="409" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="421" />
            <source>There was a network issue.</source>
            <translation>Возникла проблема с сетью.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="413" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425" />
            <source>Unable to establish a secure connection.</source>
            <translation>Не удалось установить защищённое соединение.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="427" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430" />
            <source>Failed to authenticate</source>
            <translation>Ошибка аутентификации</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="424" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="428" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431" />
            <source>Could not authenticate.</source>
            <translation>Не удалось пройти аутентификацию.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="417" />
            <source>Invalid e-mail and password combination.</source>
            <translation>Неверное сочетание адреса эл. почты и пароля.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="432" />
            <source>No cloud service is configured in this build.</source>
            <translation>В этой сборке не настроен облачный сервис.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="435" />
            <source>Failed to log out</source>
            <translation>Не удалось выйти</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436" />
            <source>Log out failed. Check your network connection.</source>
            <translation>Не удалось выйти. Проверьте подключение к сети.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440" />
            <source>One or more markers could not be loaded.</source>
            <translation>Не удалось загрузить одну или несколько меток.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441" />
            <source>One or more annotations could not be loaded.</source>
            <translation>Не удалось загрузить одну или несколько аннотаций.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444" />
            <source>Are you sure you want to cancel the upload?</source>
            <translation>Отменить загрузку?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446" />
            <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
            <translation>Отменить загрузку и удалить уже загруженные данные?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="451" />
            <source>Are you sure you want to discard the changes for this boundary?</source>
            <translation>Отменить изменения этой границы?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454" />
            <source>Confirm to duplicate all area annotations onto boundaries</source>
            <translation>Подтвердите дублирование всех площадных аннотаций в границы</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="456" />
            <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
            <translation>Дублировать можно только площадные аннотации. Вложения, описания, точечные и линейные аннотации будут отброшены.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459" />
            <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
            <translation>Дублировать все площадные аннотации на слой границ?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="463" />
            <source>Some boundaries are hidden</source>
            <translation>Некоторые границы скрыты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464" />
            <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
            <translation>Некоторые границы слишком малы или велики для загрузки спутниковых данных. Они убраны из списка доступных границ.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="470" />
            <source>Importing the orthomosaic needs %1 of storage space.</source>
            <translation>Для импорта ортомозаики нужно %1 свободного места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="472" />
            <source>Importing the GeoTIFF needs %1 of storage space.</source>
            <translation>Для импорта GeoTIFF нужно %1 свободного места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="474" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="483" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492" />
            <source>It seems that there is only %2 of available space left.</source>
            <translation>Похоже, свободно всего %2.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479" />
            <source>Exporting the map needs %1 of storage space.</source>
            <translation>Для экспорта карты нужно %1 свободного места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="481" />
            <source>Exporting the project needs %1 of storage space.</source>
            <translation>Для экспорта проекта нужно %1 свободного места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490" />
            <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
            <translation>Для экспорта GeoTIFF нужно %1 свободного места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497" />
            <source>Low storage space detected for trimming.</source>
            <translation>Мало места для обрезки.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="503" />
            <source>Low storage space detected for generating indices.</source>
            <translation>Мало места для создания индексов.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="510" />
            <source>Low storage space detected for saving custom index.</source>
            <translation>Мало места для сохранения пользовательского индекса.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="516" />
            <source>Confirm to duplicate all annotations on this layer</source>
            <translation>Подтвердите дублирование всех аннотаций этого слоя</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="518" />
            <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
            <translation>Дублировать все аннотации этого слоя вместе с вложениями?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="523" />
            <source>Low storage space detected for image processing.</source>
            <translation>Мало места для обработки снимков.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="530" />
            <source>Low storage space detected for overviews generation.</source>
            <translation>Мало места для создания обзоров.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="537" />
            <source>Low storage space detected for rendering the zonation.</source>
            <translation>Мало места для отрисовки зонирования.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="543" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="557" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="741" />
            <source>Failed to generate overviews</source>
            <translation>Не удалось создать обзоры</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="544" />
            <source>Overviews could not be generated.</source>
            <translation>Не удалось создать обзоры.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="545" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559" />
            <source>Without the overviews you will not be able to see any image on the map.</source>
            <translation>Без обзоров на карте не будет видно изображений.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548" />
            <source>Did you run out of disk space?</source>
            <translation>Не закончилось ли место на диске?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="550" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586" />
            <source>Hole removed</source>
            <translation>Отверстие удалено</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="551" />
            <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
            <translation>Выбранная граница содержит как минимум одно отверстие, удалённое для загрузки спутниковых данных. Чтобы исключить область отверстия, обрежьте полученные слои.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="558" />
            <source>Generating the overviews was cancelled.</source>
            <translation>Создание обзоров отменено.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="564" />
            <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
            <translation>MultiPolygon и MultiLineString пока не поддерживаются. Импортирован только первый Polygon или LineString из каждого.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569" />
            <source>Missing data</source>
            <translation>Нет данных</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570" />
            <source>The selected item has missing data.</source>
            <translation>У выбранного элемента не хватает данных.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="571" />
            <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
            <translation>Выберите правильную папку хранения (Настройки &gt; Папка хранения данных).</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="575" />
            <source>Unsupported attachment type</source>
            <translation>Неподдерживаемый тип вложения</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576" />
            <source>The file type '*.%1' of the selected attachment is unsupported.</source>
            <translation>Тип файла «*.%1» выбранного вложения не поддерживается.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="579" />
            <source>Please choose a weather condition</source>
            <translation>Выберите погоду</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580" />
            <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
            <translation>Для более точной радиометрической коррекции укажите погоду во время полёта.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="583" />
            <source>If weather conditions are unknown, leave unselected.</source>
            <translation>Если погода неизвестна, ничего не выбирайте.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="587" />
            <source>At least one hole was removed when creating the obstacle.</source>
            <translation>При создании препятствия удалено как минимум одно отверстие.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="590" />
            <source>Graphics configuration not supported</source>
            <translation>Графическая конфигурация не поддерживается</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591" />
            <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
            <translation>Обнаружен устаревший драйвер видеокарты (видеокарта: %1, рендерер: %2, версия драйвера: %3). Закройте %4, чтобы загрузить и обновить драйвер. Иначе возможны проблемы.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596" />
            <source>Are you sure you want to discard this unsaved map?</source>
            <translation>Удалить эту несохранённую карту?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598" />
            <source>Are you sure you want to discard this unsaved project?</source>
            <translation>Удалить этот несохранённый проект?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="601" />
            <source>Confirm to discard boundary</source>
            <translation>Подтвердите отказ от границы</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602" />
            <source>Are you sure you want to discard this unsaved boundary?</source>
            <translation>Удалить эту несохранённую границу?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="605" />
            <source>Are you sure you want to delete map '%1'?</source>
            <translation>Удалить карту «%1»?</translation>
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
            <translation>Удалить «%1»?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="608" />
            <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
            <translation>Невозможно загрузить в Brenmark слои с разными системами координат. Выберите другой слой.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612" />
            <source>Confirm to discard obstacle</source>
            <translation>Подтвердите отказ от препятствия</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="613" />
            <source>Are you sure you want to discard this unsaved obstacle?</source>
            <translation>Удалить это несохранённое препятствие?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="616" />
            <source>Confirm to cancel processing</source>
            <translation>Подтвердите отмену обработки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617" />
            <source>Are you sure you want to cancel processing?</source>
            <translation>Отменить обработку?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620" />
            <source>Confirm to delete layer</source>
            <translation>Подтвердите удаление слоя</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621" />
            <source>Deleting layers cannot be undone.</source>
            <translation>Удаление слоёв нельзя отменить.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="622" />
            <source>Are you sure you want to proceed?</source>
            <translation>Продолжить?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="624" />
            <source>Confirm to delete boundary</source>
            <translation>Подтвердите удаление границы</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="625" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="637" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="690" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735" />
            <source>This action is permanent and cannot be undone.</source>
            <translation>Это действие необратимо.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629" />
            <source>Importing map '%1'.</source>
            <translation>Импорт карты «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="630" />
            <source>Importing project '%1'.</source>
            <translation>Импорт проекта «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631" />
            <source>This will create a copy of the data inside the data folder of %2. Click 'Continue' to proceed or if you would like to move the data click 'Move'.</source>
            <translation>В папке данных %2 будет создана копия данных. Нажмите «Продолжить», чтобы продолжить, или «Переместить», чтобы переместить данные.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="636" />
            <source>Confirm to delete obstacle</source>
            <translation>Подтвердите удаление препятствия</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641" />
            <source>Map '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Карта «%1» содержит недоступные файлы слоёв. Эти слои не будут экспортированы. Продолжить экспорт?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645" />
            <source>Project '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>Проект «%1» содержит недоступные файлы слоёв. Эти слои не будут экспортированы. Продолжить экспорт?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650" />
            <source>Confirm to delete index</source>
            <translation>Подтвердите удаление индекса</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655" />
            <source>Confirm to delete crop variety</source>
            <translation>Подтвердите удаление сорта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="672" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677" />
            <source>This will ungroup any projects that have '%1' selected.</source>
            <translation>Все проекты, в которых выбрано «%1», будут разгруппированы.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660" />
            <source>Confirm to delete crop type</source>
            <translation>Подтвердите удаление типа культуры</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665" />
            <source>Confirm to delete farm</source>
            <translation>Подтвердите удаление хозяйства</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670" />
            <source>Confirm to delete client</source>
            <translation>Подтвердите удаление клиента</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675" />
            <source>Confirm to delete organization</source>
            <translation>Подтвердите удаление организации</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="681" />
            <source>Could not find image files in the selected folder. No images were added.</source>
            <translation>В выбранной папке нет файлов снимков. Снимки не добавлены.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="689" />
            <source>Confirm to delete attachment</source>
            <translation>Подтвердите удаление вложения</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692" />
            <source>Are you sure you want to delete this attachment?</source>
            <translation>Удалить это вложение?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696" />
            <source>Are you sure you want to discard the changes for this marker?</source>
            <translation>Отменить изменения этой метки?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="698" />
            <source>Are you sure you want to discard the changes for this annotation?</source>
            <translation>Отменить изменения этой аннотации?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="702" />
            <source>Revert change of area?</source>
            <translation>Отменить изменение области?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="703" />
            <source>Are you sure you want to revert the changes made to this area?</source>
            <translation>Отменить изменения этой области?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="706" />
            <source>Revert change of line?</source>
            <translation>Отменить изменение линии?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707" />
            <source>Are you sure you want to revert the changes made to this line?</source>
            <translation>Отменить изменения этой линии?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710" />
            <source>Revert point position?</source>
            <translation>Вернуть положение точки?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="711" />
            <source>Are you sure you want to revert to the previous position of this point?</source>
            <translation>Вернуть точку в прежнее положение?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="715" />
            <source>Are you sure you want to discard this unsaved marker?</source>
            <translation>Удалить эту несохранённую метку?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="717" />
            <source>Are you sure you want to discard this unsaved annotation?</source>
            <translation>Удалить эту несохранённую аннотацию?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720" />
            <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
            <translation>Карты, созданные с этой учётной записью, доступны только с этими учётными данными. Войдя под другой учётной записью, вы их не увидите.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="724" />
            <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
            <translation>Проекты, созданные с этой учётной записью, доступны только с этими учётными данными. Войдя под другой учётной записью, вы их не увидите.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="729" />
            <source>Trimming not possible</source>
            <translation>Обрезка невозможна</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="730" />
            <source>This boundary does not intersect with any layer.</source>
            <translation>Эта граница не пересекает ни один слой.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="733" />
            <source>Confirm to delete all annotations on this layer</source>
            <translation>Подтвердите удаление всех аннотаций этого слоя</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="737" />
            <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
            <translation>Удалить все аннотации этого слоя вместе с вложениями?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="742" />
            <source>Overviews could not be generated due to low storage space.</source>
            <translation>Обзоры не удалось создать из-за нехватки места.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="746" />
            <source>Imported file is not supported. Please import an orthomosaic.</source>
            <translation>Импортированный файл не поддерживается. Импортируйте ортомозаику.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="749" />
            <source>Confirm to overwrite files</source>
            <translation>Подтвердите перезапись файлов</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="750" />
            <source>Some files already exist. Are you sure you want to overwrite them?</source>
            <translation>Некоторые файлы уже существуют. Перезаписать их?</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="755" />
            <source>An error occurred while exporting. %1</source>
            <translation>При экспорте произошла ошибка. %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757" />
            <source>Confirm to remove image files</source>
            <translation>Подтвердите удаление файлов снимков</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="758" />
            <source>Are you sure you want to remove %n image file(s)?</source>
            <translation>
                <numerusform>Удалить %n файл снимка?</numerusform>
                <numerusform>Удалить %n файла снимков?</numerusform>
                <numerusform>Удалить %n файлов снимков?</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762" />
            <source>Could not find additional '%1' image files in the selected folder. No images were added.</source>
            <translation>В выбранной папке больше нет файлов снимков «%1». Снимки не добавлены.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="766" />
            <source>Radiometric correction type</source>
            <translation>Тип радиометрической коррекции</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="767" />
            <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
            <translation>Обнаружена несогласованность данных. Радиометрическая коррекция отключена, так как её результаты были бы несогласованными. Продолжать обработку не рекомендуется.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="772" />
            <source>Data migration has failed.</source>
            <translation>Миграция данных не удалась.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="773" />
            <source>The migration of your data has failed.</source>
            <translation>Миграция ваших данных не удалась.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="775" />
            <source>Images left out</source>
            <translation>Снимки исключены</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="828" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="831" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829" />
            <source>Download now</source>
            <translation>Загрузить сейчас</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="835" />
            <source>Retry</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="834" />
            <source>Back to selection</source>
            <translation>Назад к выбору</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="838" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="859" />
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="841" />
            <source>Resend Email</source>
            <translation>Отправить письмо снова</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="842" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="852" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="860" />
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="844" />
            <source>Yes, cancel upload</source>
            <translation>Да, отменить загрузку</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="862" />
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848" />
            <source>Yes, duplicate all</source>
            <translation>Да, дублировать все</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851" />
            <source>Apply without</source>
            <translation>Применить без</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="854" />
            <source>Proceed</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855" />
            <source>Close application</source>
            <translation>Закрыть приложение</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="858" />
            <source>Move</source>
            <translation>Переместить</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="863" />
            <source>Yes, delete all</source>
            <translation>Да, удалить все</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="866" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="868" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="870" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="872" />
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="874" />
            <source>Contact support for help</source>
            <translation>Обратитесь в поддержку</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140" />
            <source>Map created in a newer version</source>
            <translation>Карта создана в более новой версии</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141" />
            <source>Project created in a newer version</source>
            <translation>Проект создан в более новой версии</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142" />
            <source>Map storage error</source>
            <translation>Ошибка хранения карты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143" />
            <source>Project storage error</source>
            <translation>Ошибка хранения проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144" />
            <source>Failed to rename map</source>
            <translation>Не удалось переименовать карту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145" />
            <source>Failed to rename project</source>
            <translation>Не удалось переименовать проект</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146" />
            <source>Failed to load map</source>
            <translation>Не удалось загрузить карту</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147" />
            <source>Failed to load project</source>
            <translation>Не удалось загрузить проект</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148" />
            <source>Confirm to discard map</source>
            <translation>Подтвердите отказ от карты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149" />
            <source>Confirm to discard project</source>
            <translation>Подтвердите отказ от проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150" />
            <source>Confirm to delete map</source>
            <translation>Подтвердите удаление карты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151" />
            <source>Confirm to delete project</source>
            <translation>Подтвердите удаление проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152" />
            <source>Confirm to import map</source>
            <translation>Подтвердите импорт карты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153" />
            <source>Confirm to import project</source>
            <translation>Подтвердите импорт проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154" />
            <source>Confirm to export map</source>
            <translation>Подтвердите экспорт карты</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155" />
            <source>Confirm to export project</source>
            <translation>Подтвердите экспорт проекта</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156" />
            <source>Confirm to delete marker</source>
            <translation>Подтвердите удаление метки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157" />
            <source>Confirm to delete annotation</source>
            <translation>Подтвердите удаление аннотации</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158" />
            <source>Confirm to discard marker</source>
            <translation>Подтвердите отказ от метки</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159" />
            <source>Confirm to discard annotation</source>
            <translation>Подтвердите отказ от аннотации</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160" />
            <source>Maps and account notification</source>
            <translation>Уведомление о картах и учётной записи</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161" />
            <source>Projects and account notification</source>
            <translation>Уведомление о проектах и учётной записи</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="780" />
            <source>Storage folder is read-only</source>
            <translation>Папка хранения доступна только для чтения</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="781" />
            <source>The folder '%1' is on a read-only volume: nothing can be saved there.</source>
            <translation>Папка '%1' находится на томе, доступном только для чтения: в ней ничего нельзя сохранить.</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="784" />
            <source>Please make the volume writable or change the storage folder path from the settings menu.</source>
            <translation>Сделайте том доступным для записи или измените путь к папке хранения в меню настроек.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="776" />
            <source>%n image(s) not connected by any feature match to the largest group of images were left out of the map: %1</source>
            <translation>
                <numerusform>Из карты исключён %n снимок, не связанный ни одним совпадением признаков с самой большой группой снимков: %1</numerusform>
                <numerusform>Из карты исключены %n снимка, не связанные ни одним совпадением признаков с самой большой группой снимков: %1</numerusform>
                <numerusform>Из карты исключены %n снимков, не связанных ни одним совпадением признаков с самой большой группой снимков: %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NotificationWindow</name>
        <message>
            <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152" />
            <source>Do not show this message again</source>
            <translation>Больше не показывать это сообщение</translation>
        </message>
    </context>
    <context>
        <name>OverviewsGenerator</name>
        <message>
            <location filename="../../../core/entities/image/OverviewsGenerator.cpp" line="167" />
            <source>Creating overviews…</source>
            <translation>Создание обзоров…</translation>
        </message>
    </context>
    <context>
        <name>PdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="96" />
            <source>Generated in %1 %2 on %3, %4</source>
            <translation>Создано в %1 %2 %3, %4</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="113" />
            <source>The report could not be written to %1.</source>
            <translation>Не удалось записать отчёт в %1.</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesBackend</name>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="642" />
            <source>Creating overviews…</source>
            <translation>Создание обзоров…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="840" />
            <source>Composed without the GPU</source>
            <translation>Собрано без GPU</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesWorker</name>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="301" />
            <location filename="../../../import/ProcessImagesWorker.cpp" line="462" />
            <source>Importing images…</source>
            <translation>Импорт снимков…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="464" />
            <source>Bundle adjustment…</source>
            <translation>Уравнивание связок…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="466" />
            <source>Accurate calibration…</source>
            <translation>Точная калибровка…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="469" />
            <source>Creating DSM…</source>
            <translation>Создание ЦМП…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="471" />
            <source>Stitching images…</source>
            <translation>Сшивка снимков…</translation>
        </message>
    </context>
    <context>
        <name>ProcessingSettingsDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="80" />
            <source>Processing options</source>
            <translation>Параметры обработки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="88" />
            <source>Limit orthomosaic size</source>
            <translation>Ограничить размер ортомозаики</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="96" />
            <source>Minimum ground sampling distance (GSD)</source>
            <translation>Минимальное разрешение на местности (GSD)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="111" />
            <source>Maximum total megapixels</source>
            <translation>Максимум мегапикселей всего</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="114" />
            <source>MP</source>
            <translation>Мп</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="125" />
            <source>GPU acceleration</source>
            <translation>Ускорение на GPU</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="130" />
            <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
            <translation>Ускорение на GPU сокращает время обработки. Отключите его, если хотите использовать только ЦП. Доступно только для наборов RGB.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="134" />
            <source>Full blending</source>
            <translation>Полное смешивание</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="138" />
            <source>Slightly slower, but can improve color transitions and reduce "honeycomb" artifacts in some exceptional cases.</source>
            <translation>Немного медленнее, но в отдельных случаях улучшает цветовые переходы и уменьшает артефакты «сот».</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="146" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="152" />
            <source>Apply</source>
            <translation>Применить</translation>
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
            <translation>осталось около %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="138" />
            <source>Already finished</source>
            <translation>Уже завершено</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="139" />
            <source>The work finished before it could be cancelled. Its results are kept.</source>
            <translation>Работа завершилась до того, как её удалось отменить. Её результаты сохранены.</translation>
        </message>
    </context>
    <context>
        <name>ProjectCard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="40" />
            <source>New project</source>
            <translation>Новый проект</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="115" />
            <source>%n annotation(s)</source>
            <translation>
                <numerusform>%n аннотация</numerusform>
                <numerusform>%n аннотации</numerusform>
                <numerusform>%n аннотаций</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>%n marker(s)</source>
            <translation>
                <numerusform>%n метка</numerusform>
                <numerusform>%n метки</numerusform>
                <numerusform>%n меток</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>Boundary area: %1 %2</source>
            <translation>Площадь границы: %1 %2</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="172" />
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="162" />
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="167" />
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>ProjectCopyEntries</name>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole map</source>
            <translation>Карта целиком</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole project</source>
            <translation>Проект целиком</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="39" />
            <source>Log files</source>
            <translation>Файлы журнала</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the map into</source>
            <translation>Экспортировать карту в</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the project into</source>
            <translation>Экспортировать проект в</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="54" />
            <source>Export the log files into</source>
            <translation>Экспортировать файлы журнала в</translation>
        </message>
    </context>
    <context>
        <name>ProjectMigrator</name>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing map…</source>
            <translation>Импорт карты…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing project…</source>
            <translation>Импорт проекта…</translation>
        </message>
    </context>
    <context>
        <name>ProjectToolbar</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="51" />
            <source>Back to the start page</source>
            <translation>На начальную страницу</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="91" />
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="99" />
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="105" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="122" />
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="124" />
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="126" />
            <source>Indices</source>
            <translation>Индексы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="128" />
            <source>Compare</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="130" />
            <source>Measure</source>
            <translation>Измерить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="132" />
            <source>Annotate</source>
            <translation>Аннотировать</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="135" />
            <source>Boundaries</source>
            <translation>Границы</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="154" />
            <source>Layer settings</source>
            <translation>Параметры слоя</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="165" />
            <source>Zones</source>
            <translation>Зоны</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="176" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="214" />
            <source>No layers yet</source>
            <translation>Слоёв пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="133" />
            <source>Mark</source>
            <translation>Отметить</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../../import/helpers/ProcessingOutputSizeEstimationModel.cpp" line="46" />
            <source>less than %1 GiB</source>
            <translation>меньше %1 ГиБ</translation>
        </message>
    </context>
    <context>
        <name>QmlMisc</name>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116" />
            <source>Name already exists, please rename</source>
            <translation>Такое имя уже есть, переименуйте</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119" />
            <source>Invalid characters, %1 not permitted</source>
            <translation>Недопустимые символы: %1 не разрешено</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122" />
            <source>Invalid name</source>
            <translation>Недопустимое имя</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="50" />
            <source>Enter a name</source>
            <translation>Введите название</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="52" />
            <source>The name has %1 characters; at most %2 are allowed</source>
            <translation>В названии %1 символов; допускается не более %2</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="60" />
            <source>"." and ".." cannot be names</source>
            <translation>«.» и «..» не могут быть названиями</translation>
        </message>
    </context>
    <context>
        <name>QuillonPdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="34" />
            <source>Map details</source>
            <translation>Сведения о карте</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="161" />
            <source>Acquisition</source>
            <translation>Съёмка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="162" />
            <source>Map center</source>
            <translation>Центр карты</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="163" />
            <source>Description</source>
            <translation>Описание</translation>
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
            <translation>Отчёт создан %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="216" />
            <source>Elevation</source>
            <translation>Высота</translation>
        </message>
    </context>
    <context>
        <name>ReleaseNotesDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="23" />
            <source>What's new in %1 %2</source>
            <translation>Что нового в %1 %2</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="51" />
            <source>Read the full release notes</source>
            <translation>Прочитать все примечания к выпуску</translation>
        </message>
    </context>
    <context>
        <name>RenameAttachmentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="21" />
            <source>Rename photo</source>
            <translation>Переименовать фото</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="30" />
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="37" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>RenameProjectDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="22" />
            <source>Rename project</source>
            <translation>Переименовать проект</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="31" />
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="38" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>RestrictScannedImageTypeDialog</name>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="42" />
            <source>Select which image type you want to import:</source>
            <translation>Выберите тип снимков для импорта:</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="75" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="84" />
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>RunReportTexts</name>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="11" />
            <source>No two captures of these images could be joined: they share no features, or there is only one capture. A map needs at least two captures that overlap. Add images of the same area taken with forward and side overlap, then process again.</source>
            <translation>Не удалось соединить ни одной пары снимков из этих изображений: у них нет общих признаков или снимок только один. Для карты нужны как минимум два перекрывающихся снимка. Добавьте изображения той же области, снятые с продольным и поперечным перекрытием, и запустите обработку снова.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="23" />
            <source>The GPU could not be used, so the map was composed on the CPU, which takes longer.</source>
            <translation>Не удалось использовать GPU, поэтому карта собрана на CPU, что занимает больше времени.</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="27" />
            <source>The GPU could not be used (%1), so the map was composed on the CPU, which takes longer.</source>
            <translation>Не удалось использовать GPU (%1), поэтому карта собрана на CPU, что занимает больше времени.</translation>
        </message>
    </context>
    <context>
        <name>SatelliteDataImport</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="42" />
            <source>Satellite imagery</source>
            <translation>Спутниковые снимки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="51" />
            <source>No satellite imagery service is available, so no imagery can be imported for this area.</source>
            <translation>Сервис спутниковых снимков недоступен, поэтому снимки для этой области импортировать нельзя.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="61" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesBackend</name>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="282" />
            <source>Scanning files…</source>
            <translation>Проверка файлов…</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="590" />
            <source>alderwick_therm.dat is missing.</source>
            <translation>Отсутствует файл alderwick_therm.dat.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="593" />
            <source>The %1 file is missing for the Alderwick+ camera with serial number '%2' in your dataset. Please copy that file into your dataset directory or click on locate, the app will copy it for you.</source>
            <translation>В наборе данных отсутствует файл %1 для камеры Alderwick+ с серийным номером '%2'. Скопируйте этот файл в папку набора данных или нажмите «Найти» — приложение скопирует его за вас.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="606" />
            <source>One or more cameras are not supported at this time.</source>
            <translation>Одна или несколько камер сейчас не поддерживаются.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="615" />
            <source>Images without GPS data.</source>
            <translation>Изображения без данных GPS.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="621" />
            <source>Band configuration warning.</source>
            <translation>Предупреждение о конфигурации каналов.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="627" />
            <source>Some files in your dataset could not be processed.</source>
            <translation>Некоторые файлы набора данных не удалось обработать.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="644" />
            <source>No cameras were detected.</source>
            <translation>Камеры не обнаружены.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="649" />
            <source>Your camera(s) is not supported at this time.</source>
            <translation>Ваша камера сейчас не поддерживается.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="656" />
            <source>No GPS information found in your images.</source>
            <translation>В изображениях не найдено данных GPS.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="662" />
            <source>No image was processed.</source>
            <translation>Ни одно изображение не обработано.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="25" />
            <source>Camera found</source>
            <translation>Найдена камера</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="44" />
            <source>%n image(s) without GPS information.</source>
            <translation>
                <numerusform>%n изображение без данных GPS.</numerusform>
                <numerusform>%n изображения без данных GPS.</numerusform>
                <numerusform>%n изображений без данных GPS.</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="94" />
            <source>Reflectance targets could not be found. Performing radiometric correction without targets.</source>
            <translation>Эталоны отражения не найдены. Радиометрическая коррекция выполняется без эталонов.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="99" />
            <source>Reflectance targets found! Performing radiometric correction using reflectance target information.</source>
            <translation>Эталоны отражения найдены! Радиометрическая коррекция выполняется по данным эталонов отражения.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="104" />
            <source>Some reflectance targets were not found. Performing radiometric correction without reflectance targets.</source>
            <translation>Некоторые эталоны отражения не найдены. Радиометрическая коррекция выполняется без эталонов отражения.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="109" />
            <source>Reflectance targets were found, however, the reflectance factor could not be determined for all bands. Performing radiometric correction without reflectance targets.</source>
            <translation>Эталоны отражения найдены, однако коэффициент отражения удалось определить не для всех каналов. Радиометрическая коррекция выполняется без эталонов отражения.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="115" />
            <source>Reflectance targets were found, however, some of the reflectance target images are missing information for the radiometric correction. Performing radiometric correction without reflectance targets.</source>
            <translation>Эталоны отражения найдены, однако в некоторых изображениях эталонов не хватает данных для радиометрической коррекции. Радиометрическая коррекция выполняется без эталонов отражения.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="121" />
            <source>Reflectance targets were found, however, some bands are not well exposed. Performing radiometric correction without reflectance targets.</source>
            <translation>Эталоны отражения найдены, однако некоторые каналы плохо экспонированы. Радиометрическая коррекция выполняется без эталонов отражения.</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="131" />
            <source>Good news! Support for custom cameras can be added to %1 by downloading an XML file.</source>
            <translation>Хорошая новость! Поддержку пользовательских камер можно добавить в %1, загрузив XML-файл.</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="73" />
            <source>%1 of %2 capture events have %n band(s): %3.</source>
            <translation>
                <numerusform>%1 из %2 съёмок имеют %n канал: %3.</numerusform>
                <numerusform>%1 из %2 съёмок имеют %n канала: %3.</numerusform>
                <numerusform>%1 из %2 съёмок имеют %n каналов: %3.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ScanImagesMapOverlay</name>
        <message>
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="144" />
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="204" />
            <source>Remove</source>
            <translation>Убрать</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesSummary</name>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="240" />
            <source>File type</source>
            <translation>Тип файла</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="242" />
            <source>Number of images</source>
            <translation>Число снимков</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="243" />
            <source>Storage size</source>
            <translation>Объём хранения</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesWarningsDialog</name>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="78" />
            <source>Detected issues in your dataset</source>
            <translation>В наборе данных найдены проблемы</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="127" />
            <source>Correct %1 file found!</source>
            <extracomment>%1 is a file name</extracomment>
            <translation>Найден правильный файл %1!</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="143" />
            <source>Locate</source>
            <translation>Найти</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="162" />
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="178" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="186" />
            <source>Process</source>
            <extracomment>Button text for the button that starts the image processing, a verb</extracomment>
            <translation>Обработать</translation>
        </message>
    </context>
    <context>
        <name>ShareHistory</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="41" />
            <source>Share history</source>
            <translation>История публикаций</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="56" />
            <source>Previous uploads to Brenmark from this project.</source>
            <translation>Прежние загрузки этого проекта в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="90" />
            <source>No uploads exist yet.</source>
            <translation>Загрузок пока нет.</translation>
        </message>
    </context>
    <context>
        <name>ShareHistoryItem</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="66" />
            <source>Link access</source>
            <translation>Доступ по ссылке</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="77" />
            <source>Copy link</source>
            <translation>Копировать ссылку</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="84" />
            <source>Orthomosaic</source>
            <translation>Ортомозаика</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="85" />
            <source>Surface model</source>
            <translation>Модель поверхности</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="86" />
            <source>Index</source>
            <translation>Индекс</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloud</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="133" />
            <source>There are no markers yet</source>
            <translation>Меток пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="68" />
            <source>Share to Brenmark</source>
            <translation>Опубликовать в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="87" />
            <source>Share history</source>
            <translation>История публикаций</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="94" />
            <source>Select layers</source>
            <translation>Выбрать слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>Visual</source>
            <translation>Визуальный</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>There is no visual layer yet</source>
            <translation>Визуального слоя пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>Elevation</source>
            <translation>Высота</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>There is no elevation layer yet</source>
            <translation>Слоя высот пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="116" />
            <source>Markers</source>
            <translation>Метки</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="127" />
            <source>Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.</source>
            <translation>Выбранные слои будут загружены в Brenmark и показаны после обработки. Ссылка на проект доступна сразу. Загруженными данными и правами доступа вы управляете в Brenmark.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="144" />
            <source>No internet connection.</source>
            <translation>Нет подключения к Интернету.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="145" />
            <source>Please check your network settings and try again.</source>
            <translation>Проверьте настройки сети и повторите попытку.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="151" />
            <source>Image scale</source>
            <translation>Масштаб снимка</translation>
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
            <translation>Размер загрузки (прибл.):</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="184" />
            <source>Calculating…</source>
            <translation>Расчёт…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="185" />
            <source>Max. 100 characters</source>
            <translation>Макс. 100 символов</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="200" />
            <source>Max. 100 characters allowed</source>
            <translation>Допустимо не более 100 символов</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="205" />
            <source>Project name on Brenmark</source>
            <translation>Название проекта в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="212" />
            <source>Upload</source>
            <translation>Загрузить</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloudBackend</name>
        <message>
            <location filename="../../../sharetocloud/services/ShareToCloudBackend.cpp" line="247" />
            <source>Uploading…</source>
            <translation>Загрузка…</translation>
        </message>
    </context>
    <context>
        <name>SidebarFrame</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import folder</source>
            <translation>Импортировать папку</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import images</source>
            <translation>Импортировать снимки</translation>
        </message>
    </context>
    <context>
        <name>TrimLayers</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="32" />
            <source>Trim layers</source>
            <translation>Обрезать слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="39" />
            <source>Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.</source>
            <translation>Обрежьте слои по границе. Каждый обрезанный слой добавляется в проект; исходный остаётся без изменений.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="42" />
            <source>Boundary</source>
            <translation>Граница</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="50" />
            <source>No boundary yet</source>
            <translation>Границы пока нет</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="55" />
            <source>Layers</source>
            <translation>Слои</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="76" />
            <source>Import or draw a boundary first.</source>
            <translation>Сначала импортируйте или нарисуйте границу.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="77" />
            <source>No layer lies under this boundary.</source>
            <translation>Под этой границей нет ни одного слоя.</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="85" />
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="91" />
            <source>Trim</source>
            <translation>Обрезать</translation>
        </message>
    </context>
    <context>
        <name>Units</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="22" />
            <source>Units</source>
            <translation>Единицы</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Metric</source>
            <translation>Метрическая</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Imperial</source>
            <translation>Имперская</translation>
        </message>
    </context>
    <context>
        <name>UploadFinishPopup</name>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="36" />
            <source>Brenmark project link</source>
            <translation>Ссылка на проект в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="69" />
            <source>Private</source>
            <translation>Частный</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="70" />
            <source>only you can view and edit the project when logged into Brenmark with your user account</source>
            <translation>только вы можете просматривать и править проект, войдя в Brenmark под своей учётной записью</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="78" />
            <source>Public view</source>
            <translation>Публичный просмотр</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="79" />
            <source>anyone with the link can view the project on Brenmark</source>
            <translation>все, у кого есть ссылка, могут просматривать проект в Brenmark</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="87" />
            <source>Public view and edit</source>
            <translation>Публичный просмотр и правка</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="88" />
            <source>anyone with the link can view and edit the project on Brenmark (e.g. add annotations)</source>
            <translation>все, у кого есть ссылка, могут просматривать и править проект в Brenmark (например, добавлять аннотации)</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="92" />
            <source>share link</source>
            <translation>ссылка для публикации</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="108" />
            <source>Copy link</source>
            <translation>Копировать ссылку</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="119" />
            <source>Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.</source>
            <translation>Выбранные слои загружены в Brenmark; после обработки их можно будет посмотреть по ссылке.</translation>
        </message>
    </context>
    <context>
        <name>UserConsentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="11" />
            <source>Your consent</source>
            <translation>Ваше согласие</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="20" />
            <source>Agree</source>
            <translation>Согласен</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="26" />
            <source>Decline</source>
            <translation>Отклонить</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="36" />
            <source>This feature needs your consent before it goes on. Do you agree?</source>
            <translation>Этой функции нужно ваше согласие, чтобы продолжить. Вы согласны?</translation>
        </message>
    </context>
    <context>
        <name>UserStaticDataController</name>
        <message>
            <location filename="../../../export/contactdetails/UserStaticDataController.cpp" line="184" />
            <source>The image has %1 x %2 pixels; a logo can have at most %3 million pixels. Please choose a smaller image.</source>
            <translation>Изображение имеет размер %1 × %2 пикселей; в логотипе может быть не более %3 млн пикселей. Выберите изображение меньше.</translation>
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
            <translation>Подписи</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="56" />
            <source>Show labels</source>
            <translation>Показать подписи</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="65" />
            <source>Select color</source>
            <translation>Выбрать цвет</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="104" />
            <source>Cursor position</source>
            <translation>Положение курсора</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="120" />
            <source>Enter GPS or USNG</source>
            <translation>Введите GPS или USNG</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="126" />
            <source>Go</source>
            <translation>Перейти</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="133" />
            <source>Invalid GPS or USNG code</source>
            <translation>Неверный код GPS или USNG</translation>
        </message>
    </context>
    <context>
        <name>Zonation</name>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="39" />
            <source>At least %1 zones are needed.</source>
            <translation>Нужно не меньше %1 зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="41" />
            <source>At most %1 zones can be made.</source>
            <translation>Можно создать не больше %1 зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="52" />
            <source>The zones could not be computed from this layer.</source>
            <translation>Не удалось рассчитать зоны по этому слою.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="54" />
            <source>The computation was cancelled.</source>
            <translation>Расчёт отменён.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="77" />
            <source>Zonation</source>
            <translation>Зонирование</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="83" />
            <source>Source layer</source>
            <translation>Исходный слой</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="99" />
            <source>The project has no single-band layer to make zones from.</source>
            <translation>В проекте нет одноканального слоя для создания зон.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="102" />
            <source>Quality level</source>
            <translation>Уровень качества</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="111" />
            <source>Number of classes</source>
            <translation>Число классов</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="141" />
            <source>Generate</source>
            <translation>Создать</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="151" />
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
    </context>
    <context>
        <name>ZonationBackend</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>Normal</source>
            <translation>Обычное</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>High</source>
            <translation>Высокое</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="382" />
            <source>Zonation</source>
            <translation>Зонирование</translation>
        </message>
    </context>
    <context>
        <name>ZonationLayerItem</name>
        <message>
            <location filename="../../../zonation/entities/ZonationLayerItem.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Отрисовка зонирования…</translation>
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
            <translation>Индекс</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="38" />
            <source>Area [%1]</source>
            <translation>Площадь [%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="39" />
            <source>Rate [units/%1]</source>
            <translation>Норма [единицы/%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="40" />
            <source>Amount [units]</source>
            <translation>Количество [единицы]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="91" />
            <source>The rate could not be saved; the zone keeps its stored rate.</source>
            <translation>Не удалось сохранить норму; для зоны остаётся сохранённая норма.</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="110" />
            <source>Total amount: %1 units</source>
            <translation>Общее количество: %1 единицы</translation>
        </message>
    </context>
    <context>
        <name>application::exports::BoundariesController</name>
        <message>
            <location filename="../../../export/controllers/BoundariesController.cpp" line="118" />
            <source>No boundary or obstacle with a shape is checked.</source>
            <translation>Не отмечено ни одной границы или препятствия с формой.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::CsvController</name>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="123" />
            <location filename="../../../export/controllers/CsvController.cpp" line="135" />
            <source>"%1" could not be written: %2</source>
            <translation>Не удалось записать «%1»: %2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="215" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Идёт экспорт; дождитесь его окончания.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="219" />
            <source>"%1" cannot separate decimals; choose "." or ",".</source>
            <translation>«%1» не может разделять дробную часть; выберите «.» или «,».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="226" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» находится в папке хранения карт; выберите папку вне её.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="260" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="270" />
            <source>Exporting annotation statistics…</source>
            <translation>Экспорт статистики аннотаций…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="301" />
            <source>Exporting layer statistics…</source>
            <translation>Экспорт статистики слоёв…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="318" />
            <source>A layer was removed while its statistics were computed.</source>
            <translation>Слой был удалён во время расчёта его статистики.</translation>
        </message>
        <message>
            <source>No layer is ticked; tick the layers whose statistics to export.</source>
            <translation>Не отмечен ни один слой; отметьте слои, статистику которых нужно экспортировать.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportAnnotationsController</name>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="166" />
            <source>The map has no markers to export.</source>
            <translation>В карте нет меток для экспорта.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="170" />
            <source>No marker is checked.</source>
            <translation>Не отмечено ни одной метки.</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportZonationController</name>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="147" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» находится в папке хранения карт; выберите папку вне её.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="195" />
            <source>An export is running; wait until it has ended.</source>
            <translation>Идёт экспорт; дождитесь его окончания.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="210" />
            <source>"%1" cannot be written.</source>
            <translation>Не удаётся записать «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="217" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="269" />
            <source>The files could not be moved into "%1".</source>
            <translation>Не удалось переместить файлы в «%1».</translation>
        </message>
    </context>
    <context>
        <name>application::exports::PdfController</name>
        <message>
            <location filename="../../../export/controllers/PdfController.cpp" line="235" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotController</name>
        <message>
            <location filename="../../../export/controllers/SnapshotController.cpp" line="340" />
            <source>about %1</source>
            <translation>около %1</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotGenerator</name>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="150" />
            <source>The destination "%1" is not a local file.</source>
            <translation>Назначение «%1» не является локальным файлом.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="154" />
            <source>The destination "%1" is not a plain file path.</source>
            <translation>Назначение «%1» не является простым путём к файлу.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="161" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>Имя слоя «%1» нельзя использовать как имя файла.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="175" />
            <source>The raster of the layer "%1" is missing.</source>
            <translation>Отсутствует растр слоя «%1».</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="186" />
            <source>The snapshot region is empty.</source>
            <translation>Область снимка пуста.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="189" />
            <source>A snapshot of %1 x %2 pixels cannot be made.</source>
            <translation>Невозможно создать снимок размером %1 × %2 пикселей.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="193" />
            <source>No layer is selected for the snapshot.</source>
            <translation>Для снимка не выбран слой.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="200" />
            <source>A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.</source>
            <translation>Снимку размером %1 × %2 пикселей нужно %3 памяти, а свободно только %4.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="276" />
            <source>No project is open.</source>
            <translation>Нет открытого проекта.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="301" />
            <source>The zones of the layer could not be drawn.</source>
            <translation>Не удалось нарисовать зоны слоя.</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="340" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::vectorExport</name>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="22" />
            <source>No file was chosen.</source>
            <translation>Файл не выбран.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="23" />
            <source>The file name holds a NUL character.</source>
            <translation>Имя файла содержит символ NUL.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="24" />
            <source>"%1" is a folder.</source>
            <translation>«%1» — это папка.</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="26" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» находится в папке хранения карт; выберите папку вне её.</translation>
        </message>
    </context>
    <context>
        <name>core::services::TrimLayersService</name>
        <message>
            <location filename="../../../core/services/trim/TrimLayersService.cpp" line="229" />
            <source>Trimming…</source>
            <translation>Обрезка…</translation>
        </message>
    </context>
    <context>
        <name>exportLayersPdf</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="87" />
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="90" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="76" />
            <source>Mean height</source>
            <translation>Средняя высота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="93" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="80" />
            <source>Mean height (visible)</source>
            <translation>Средняя высота (видимое)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="102" />
            <source>Index value</source>
            <translation>Значение индекса</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="105" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="85" />
            <source>Mean index</source>
            <translation>Средний индекс</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="108" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="89" />
            <source>Mean index (visible)</source>
            <translation>Средний индекс (видимое)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="162" />
            <source>Attachment to %1</source>
            <translation>Вложение к %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="169" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="82" />
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="179" />
            <source>US National Grid Reference</source>
            <translation>Координаты US National Grid</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="281" />
            <source>Markers</source>
            <translation>Метки</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="285" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="223" />
            <source>Annotations</source>
            <translation>Аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="72" />
            <source>Layer details</source>
            <translation>Сведения о слое</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="76" />
            <source>Acquisition</source>
            <translation>Съёмка</translation>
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
            <translation>Площадь</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="83" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="87" />
            <source>Bands</source>
            <translation>Каналы</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="109" />
            <source>Elevation</source>
            <translation>Высота</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="110" />
            <source>Histogram and Legend</source>
            <translation>Гистограмма и легенда</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="139" />
            <source>units</source>
            <translation>единицы</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="141" />
            <source>Prescription table</source>
            <translation>Таблица предписаний</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="143" />
            <source>Zone</source>
            <translation>Зона</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="144" />
            <source>Average value</source>
            <translation>Среднее значение</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="146" />
            <source>Rate</source>
            <translation>Норма</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="148" />
            <source>Amount</source>
            <translation>Количество</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="156" />
            <source>Total</source>
            <translation>Всего</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="180" />
            <source>Created from %1</source>
            <translation>Создано из %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="182" />
            <source>Zonation and prescription</source>
            <translation>Зонирование и предписание</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="78" />
            <source>Height SD</source>
            <translation>СКО высоты</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="82" />
            <source>Height SD (visible)</source>
            <translation>СКО высоты (видимое)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="87" />
            <source>Index SD</source>
            <translation>СКО индекса</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="91" />
            <source>Index SD (visible)</source>
            <translation>СКО индекса (видимое)</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="108" />
            <source>Histogram equalization</source>
            <translation>Выравнивание гистограммы</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="113" />
            <source>Selected minimum value</source>
            <translation>Выбранное минимальное значение</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="115" />
            <source>Selected maximum value</source>
            <translation>Выбранное максимальное значение</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="119" />
            <source>Values out of range</source>
            <translation>Значения вне диапазона</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="64" />
            <source>Point</source>
            <translation>Точка</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="68" />
            <source>Line</source>
            <translation>Линия</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="42" />
            <source>Information not available</source>
            <translation>Сведения недоступны</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="83" />
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="84" />
            <source>Position, length or area</source>
            <translation>Положение, длина или площадь</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="85" />
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="86" />
            <source>Attachm.</source>
            <translation>Вл.</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="87" />
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="94" />
            <source>Area annotations</source>
            <translation>Площадные аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="108" />
            <source>Layer name</source>
            <translation>Имя слоя</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="109" />
            <source>Acquisition time</source>
            <translation>Время съёмки</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="112" />
            <source>Page</source>
            <translation>Страница</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="208" />
            <source>All area annotations</source>
            <translation>Все площадные аннотации</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="215" />
            <source>with %n marker(s)</source>
            <translation>с %n метками</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="216" />
            <source>with %n annotation(s)</source>
            <translation>с %n аннотациями</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="72" />
            <source>Layer area</source>
            <translation>Площадь слоя</translation>
        </message>
    </context>
    <context>
        <name>exportNotices</name>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>Export finished</source>
            <translation>Экспорт завершён</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>The export was saved in %1.</source>
            <translation>Экспорт сохранён в %1.</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Open folder</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="60" />
            <source>Cannot open the folder</source>
            <translation>Не удаётся открыть папку</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="61" />
            <source>No application on this computer opens folders. The export is in %1.</source>
            <translation>На этом компьютере нет приложения, открывающего папки. Экспорт находится в %1.</translation>
        </message>
    </context>
    <context>
        <name>fileService</name>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="11" />
            <source>Failed to delete file '%1'.</source>
            <translation>Не удалось удалить файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="13" />
            <source>Failed to delete directory '%1'.</source>
            <translation>Не удалось удалить папку «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="15" />
            <source>Failed to copy directory '%1'.</source>
            <translation>Не удалось скопировать папку «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="17" />
            <source>Failed to copy file '%1'.</source>
            <translation>Не удалось скопировать файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="19" />
            <source>Failed to copy as file '%1' already exists.</source>
            <translation>Не удалось скопировать: файл «%1» уже существует.</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="21" />
            <source>Failed to write file '%1'.</source>
            <translation>Не удалось записать файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="23" />
            <source>Cannot open file '%1'.</source>
            <translation>Не удаётся открыть файл «%1».</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="25" />
            <source>There is no space left on the volume of the folder '%1'.</source>
            <translation>На томе папки '%1' не осталось свободного места.</translation>
        </message>
    </context>
    <context>
        <name>helpers</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113" />
            <source>Imported</source>
            <translation>Импортировано</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115" />
            <source>Satellite</source>
            <translation>Спутник</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117" />
            <source>Processed</source>
            <translation>Обработано</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Visual</source>
            <translation>Визуальный</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Orthomosaic</source>
            <translation>Ортомозаика</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130" />
            <source>Index</source>
            <translation>Индекс</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Elevation</source>
            <translation>Высота</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Surface Model</source>
            <translation>Модель поверхности</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148" />
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159" />
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
    </context>
    <context>
        <name>helpers::colormode</name>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="22" />
            <source>Grayscale</source>
            <translation>Оттенки серого</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="24" />
            <source>Red-Green</source>
            <translation>Красно-зелёный</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="26" />
            <source>Glow</source>
            <translation>Накал</translation>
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
            <translation>Информация недоступна</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="96" />
            <source>Duration</source>
            <translation>Длительность</translation>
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
                <numerusform>%n ч</numerusform>
                <numerusform>%n ч</numerusform>
                <numerusform>%n ч</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="121" />
            <source>%n min(s)</source>
            <translation>
                <numerusform>%n мин</numerusform>
                <numerusform>%n мин</numerusform>
                <numerusform>%n мин</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>migration::services::BoundaryMigrator</name>
        <message>
            <location filename="../../../migration/services/BoundaryMigrator.cpp" line="196" />
            <source>Migrating…</source>
            <translation>Миграция…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::CouchbaseToJsonMigrator</name>
        <message>
            <location filename="../../../migration/services/CouchbaseToJsonMigrator.cpp" line="158" />
            <source>Migrating…</source>
            <translation>Миграция…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::MultiPolygonGeometryMigrator</name>
        <message>
            <location filename="../../../migration/services/MultiPolygonGeometryMigrator.cpp" line="147" />
            <source>Migrating…</source>
            <translation>Миграция…</translation>
        </message>
    </context>
    <context>
        <name>notificationWindowButtons</name>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17" />
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18" />
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19" />
            <source>Yes to all</source>
            <translation>Да для всех</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20" />
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="21" />
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>pdf::Formatter</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="63" />
            <source>SD</source>
            <translation>СКО</translation>
        </message>
    </context>
    <context>
        <name>privateScope</name>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="64" />
            <source>Unnamed map %1</source>
            <translation>Безымянная карта %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="65" />
            <source>Unnamed project %1</source>
            <translation>Безымянный проект %1</translation>
        </message>
    </context>
    <context>
        <name>projectExporter</name>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="50" />
            <source>The map's name cannot be used as a folder name.</source>
            <translation>Имя карты нельзя использовать как имя папки.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="52" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>«%1» находится в папке хранения карт; выберите папку вне её.</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="219" />
            <source>Exporting…</source>
            <translation>Экспорт…</translation>
        </message>
    </context>
    <context>
        <name>projectService</name>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="122" />
            <source>Loading map…</source>
            <translation>Загрузка карты…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="123" />
            <source>Loading project…</source>
            <translation>Загрузка проекта…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="137" />
            <source>Recovered map %1</source>
            <translation>Восстановленная карта %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="153" />
            <source>Its unreadable files were moved aside, unchanged: %1.</source>
            <translation>Его нечитаемые файлы перемещены в сторону без изменений: %1.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="158" />
            <source>Maps made again from their layers: %1; their names, descriptions and boundaries are lost.</source>
            <translation>Карты, созданные заново из их слоёв: %1; их названия, описания и границы утеряны.</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="165" />
            <source>Not every map made again could be stored.</source>
            <translation>Не все созданные заново карты удалось сохранить.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ExportLayersController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ExportLayersController.cpp" line="205" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>Другой экспорт ещё выполняется. Дождитесь его окончания или отмените его.</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ImportImagesController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="76" />
            <source>TIFF image</source>
            <translation>Изображение TIFF</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="78" />
            <source>JPEG images</source>
            <translation>Изображения JPEG</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="84" />
            <source>Allowed images</source>
            <translation>Допустимые снимки</translation>
        </message>
    </context>
    <context>
        <name>style::annotation::Annotation</name>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48" />
            <source>Yellow</source>
            <translation>Жёлтый</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49" />
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50" />
            <source>Purple</source>
            <translation>Фиолетовый</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51" />
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52" />
            <source>Orange</source>
            <translation>Оранжевый</translation>
        </message>
    </context>
    <context>
        <name>zonationBackendInternal</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="151" />
            <source>Computing Zonation…</source>
            <translation>Вычисление зонирования…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>Отрисовка зонирования…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="233" />
            <source>Reading image…</source>
            <translation>Чтение изображения…</translation>
        </message>
    </context>
</TS>
