<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>Acknowledgements</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Acknowledgements.qml" line="20" />
            <source>Acknowledgements</source>
            <translation>致谢</translation>
        </message>
    </context>
    <context>
        <name>AnnotateMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="161" />
            <source>Point</source>
            <translation>点</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="163" />
            <source>Line</source>
            <translation>线</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="165" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="200" />
            <source>Click on the map to outline the hole</source>
            <translation>在地图上单击以勾画孔洞</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="201" />
            <source>Click on the map to add points, drag a point to move it</source>
            <translation>在地图上单击以添加点，拖动点可移动它</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="202" />
            <source>Drag a point to move it</source>
            <translation>拖动点可移动它</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="209" />
            <source>An outline takes at most 1,000 points: accept the shape or move its points</source>
            <translation>轮廓最多 1,000 个点：请接受形状或移动其点</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="217" />
            <source>The border crosses itself: move the points apart to accept the shape</source>
            <translation>边界自相交：请将点移开以接受形状</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="224" />
            <source>Add hole</source>
            <translation>添加孔洞</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="232" />
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="239" />
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/MapOverlays/AnnotateMapOverlay.qml" line="251" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>AnnotationAttachmentsViewer</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="49" />
            <source>%1 (file not found)</source>
            <translation>%1（未找到文件）</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/AnnotationAttachmentsViewer.qml" line="76" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>AnnotationCopyPanel</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="29" />
            <source>Copy all annotations to</source>
            <translation>将所有标注复制到</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="43" />
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationCopyPanel.qml" line="52" />
            <source>Make boundaries</source>
            <translation>创建边界</translation>
        </message>
    </context>
    <context>
        <name>AnnotationDetails</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="51" />
            <source>Mean and deviation are given for points and areas on elevation and index layers</source>
            <translation>高程和指数图层上的点和区域会给出平均值和偏差</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="52" />
            <source>Mean and deviation are given on elevation and index layers</source>
            <translation>高程和指数图层上会给出平均值和偏差</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="49" />
            <source>Computing statistics…</source>
            <translation>正在计算统计…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="56" />
            <source>Mean: %1
Deviation: %2
Area of pixels measured: %3</source>
            <translation>平均值：%1
偏差：%2
测量的像素面积：%3</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationDetails.qml" line="64" />
            <source>View photos</source>
            <translation>查看照片</translation>
        </message>
    </context>
    <context>
        <name>AnnotationEditor</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="32" />
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="64" />
            <source>Filled</source>
            <translation>填充</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="76" />
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="84" />
            <source>Edit shape</source>
            <translation>编辑形状</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="94" />
            <source>This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.</source>
            <translation>此形状超过 1,000 个点：可以更改其名称、颜色和照片，但不能更改形状。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="111" />
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="118" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationEditor.qml" line="124" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>AnnotationListing</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="50" />
            <source>Import annotations</source>
            <translation>导入标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="51" />
            <source>Geometry files (*.geojson *.json *.kml *.zip)</source>
            <translation>几何文件 (*.geojson *.json *.kml *.zip)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="57" />
            <source>Import geotagged photos</source>
            <translation>导入带地理标记的照片</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="59" />
            <source>Photos (*.jpg *.jpeg *.JPG *.JPEG)</source>
            <translation>照片 (*.jpg *.jpeg *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="65" />
            <source>Show annotations</source>
            <translation>显示标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="74" />
            <source>Show labels</source>
            <translation>显示标签</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="85" />
            <source>Colours</source>
            <translation>颜色</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="107" />
            <source>Import…</source>
            <translation>导入…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="113" />
            <source>Photos…</source>
            <translation>照片…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="121" />
            <source>Copy…</source>
            <translation>复制…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="130" />
            <source>Delete all</source>
            <translation>全部删除</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="187" />
            <source>%n photo(s)</source>
            <translation>
                <numerusform>%n 张照片</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="210" />
            <source>No annotations on this layer yet. Use Annotate to add points, lines and areas.</source>
            <translation>此图层还没有标注。使用“标注”添加点、线和区域。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="200" />
            <source>Focus on marker</source>
            <translation>聚焦到标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="56" />
            <source>Import markers</source>
            <translation>导入标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="71" />
            <source>Show markers</source>
            <translation>显示标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationListing.qml" line="229" />
            <source>No markers yet</source>
            <translation>还没有标记</translation>
        </message>
    </context>
    <context>
        <name>AnnotationPhotos</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="27" />
            <source>Attach a photo</source>
            <translation>附加照片</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</source>
            <translation>图像 (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="29" />
            <source>All files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="40" />
            <source>Photos</source>
            <translation>照片</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="43" />
            <source>Attach…</source>
            <translation>附加…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationPhotos.qml" line="48" />
            <source>View</source>
            <translation>查看</translation>
        </message>
    </context>
    <context>
        <name>AnnotationTexts</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="11" />
            <source>Point</source>
            <translation>点</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="12" />
            <source>Line</source>
            <translation>线</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="13" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/AnnotationTexts.qml" line="14" />
            <source>Areas</source>
            <translation>区域</translation>
        </message>
    </context>
    <context>
        <name>Annotations</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="27" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Zones</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="28" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="57" />
            <source>Legend</source>
            <translation>图例</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="29" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="59" />
            <source>Annotations</source>
            <translation>标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="30" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="58" />
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="56" />
            <source>Edit annotation</source>
            <translation>编辑标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="24" />
            <source>Markers</source>
            <translation>标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Annotations.qml" line="60" />
            <source>Edit marker</source>
            <translation>编辑标记</translation>
        </message>
    </context>
    <context>
        <name>AttachmentModel</name>
        <message>
            <location filename="../../../core/models/AttachmentModel.cpp" line="37" />
            <source>Attachment %1</source>
            <translation>附件 %1</translation>
        </message>
    </context>
    <context>
        <name>Boundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Obstacle</source>
            <translation>障碍物</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="29" />
            <source>Boundary</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="85" />
            <source>Import obstacles</source>
            <translation>导入障碍物</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="75" />
            <source>Import boundaries</source>
            <translation>导入边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>Vector files (*.zip *.shp *.kml *.geojson *.json)</source>
            <translation>矢量文件 (*.zip *.shp *.kml *.geojson *.json)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="37" />
            <source>All files (*)</source>
            <translation>所有文件 (*)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="46" />
            <source>Boundaries</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="59" />
            <source>Draw boundary</source>
            <translation>绘制边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="67" />
            <source>Draw obstacle</source>
            <translation>绘制障碍物</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="99" />
            <source>Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.</source>
            <translation>在地图上单击以添加顶点，拖动顶点可移动它。单击某个部分或孔洞以选择它；上方的工具用于添加、移除或接受。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="106" />
            <source>Click on the map where the boundary starts.</source>
            <translation>在边界起点处单击地图。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="113" />
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="124" />
            <source>Edit shape</source>
            <translation>编辑形状</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="131" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="136" />
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="178" />
            <source>Reuse as a new boundary</source>
            <translation>作为新边界重用</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="186" />
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="194" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="203" />
            <source>No boundaries yet. Draw one on the map or import a file.</source>
            <translation>还没有边界。请在地图上绘制或导入文件。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Boundaries.qml" line="210" />
            <source>Trim layers</source>
            <translation>裁剪图层</translation>
        </message>
    </context>
    <context>
        <name>BoundaryBackend</name>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Obstacle</source>
            <translation>障碍物</translation>
        </message>
        <message>
            <location filename="../../../core/services/boundary/BoundaryBackend.cpp" line="172" />
            <source>Boundary</source>
            <translation>边界</translation>
        </message>
    </context>
    <context>
        <name>CaptureEventCircleRenderBackend</name>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="154" />
            <source>Invalid altitude</source>
            <translation>无效的高度</translation>
        </message>
        <message>
            <location filename="../../../import/circles/CaptureEventCircleRenderBackend.cpp" line="157" />
            <source>Invalid location</source>
            <translation>无效的位置</translation>
        </message>
    </context>
    <context>
        <name>Comparison</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="38" />
            <source>Compare</source>
            <translation>比较</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="48" />
            <source>Side by side</source>
            <translation>并排</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="51" />
            <source>Split</source>
            <translation>分屏</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="66" />
            <source>Left map</source>
            <translation>左侧地图</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Comparison.qml" line="73" />
            <source>Right map</source>
            <translation>右侧地图</translation>
        </message>
    </context>
    <context>
        <name>CustomPdfReportMenu</name>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="63" />
            <source>Customize PDF report</source>
            <translation>自定义 PDF 报告</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="69" />
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="81" />
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="93" />
            <source>Email address</source>
            <translation>电子邮件地址</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="111" />
            <source>Please enter a valid email address.</source>
            <translation>请输入有效的电子邮件地址。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="116" />
            <source>Phone number</source>
            <translation>电话号码</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="152" />
            <source>Add logo</source>
            <translation>添加徽标</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="159" />
            <source>Delete logo</source>
            <translation>删除徽标</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="167" />
            <source>Select image</source>
            <translation>选择图像</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" line="168" />
            <source>Images</source>
            <translation>图像</translation>
        </message>
    </context>
    <context>
        <name>Dashboard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="87" />
            <source>Projects</source>
            <translation>项目</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="135" />
            <source>Version %1 is available</source>
            <translation>版本 %1 已可用</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="144" />
            <source>New map</source>
            <translation>新建地图</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="150" />
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="156" />
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="182" />
            <source>Demo datasets</source>
            <translation>示例数据集</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="236" />
            <source>All projects</source>
            <translation>所有项目</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Dashboard.qml" line="267" />
            <source>Without group</source>
            <translation>未分组</translation>
        </message>
    </context>
    <context>
        <name>DashboardBackend</name>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>All projects</source>
            <translation>所有项目</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Farms</source>
            <translation>农场</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="86" />
            <source>Clients</source>
            <translation>客户</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Organizations</source>
            <translation>组织</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop types</source>
            <translation>作物类型</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="87" />
            <source>Crop varieties</source>
            <translation>品种</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="91" />
            <source>(reversed)</source>
            <translation>（倒序）</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="92" />
            <source>Sort by modification date</source>
            <translation>按修改日期排序</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="93" />
            <source>Sort by name</source>
            <translation>按名称排序</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="272" />
            <source>RGB example</source>
            <translation>RGB 示例</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="273" />
            <source>Example dataset using S.O.D.A with eBee Plus</source>
            <translation>S.O.D.A 与 eBee Plus 的示例数据集</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="275" />
            <source>Multispectral example</source>
            <translation>多光谱示例</translation>
        </message>
        <message>
            <location filename="../../../dashboard/services/DashboardBackend.cpp" line="277" />
            <source>Example dataset using Alderwick with eBee Plus</source>
            <translation>Alderwick 与 eBee Plus 的示例数据集</translation>
        </message>
    </context>
    <context>
        <name>DashboardSidebar</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="36" />
            <source>The file cannot be read.</source>
            <translation>无法读取文件。</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="37" />
            <source>The file is not a valid camera parameters file.</source>
            <translation>该文件不是有效的相机参数文件。</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="50" />
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="56" />
            <source>Camera parameters file</source>
            <translation>相机参数文件</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="64" />
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="80" />
            <source>Choose</source>
            <translation>选择</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="84" />
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="92" />
            <source>Language and region</source>
            <translation>语言和地区</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="94" />
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="96" />
            <source>Data storage folder</source>
            <translation>数据存储文件夹</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="98" />
            <source>Customize PDF report</source>
            <translation>自定义 PDF 报告</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="100" />
            <source>Acknowledgements</source>
            <translation>致谢</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="113" />
            <source>Log out</source>
            <translation>注销</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="125" />
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="165" />
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="26" />
            <source>Knowledge base</source>
            <translation>知识库</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="27" />
            <source>Video tutorials</source>
            <translation>视频教程</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="28" />
            <source>Frequently asked questions</source>
            <translation>常见问题</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="29" />
            <source>Community</source>
            <translation>社区</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="30" />
            <source>Webinars</source>
            <translation>网络研讨会</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="31" />
            <source>Contact support</source>
            <translation>联系支持</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="158" />
            <source>This build offers no help pages.</source>
            <translation>此版本不提供帮助页面。</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/DashboardSidebar.qml" line="202" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
    </context>
    <context>
        <name>DataStorageFolder</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="25" />
            <source>Data storage folder</source>
            <translation>数据存储文件夹</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="40" />
            <source>The data storage folder cannot be used. Please choose another folder.</source>
            <translation>无法使用数据存储文件夹。请选择其他文件夹。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="46" />
            <source>Choose folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/Sidebar/Settings/DataStorageFolder.qml" line="53" />
            <source>Choose the data storage folder</source>
            <translation>选择数据存储文件夹</translation>
        </message>
    </context>
    <context>
        <name>ExportAnnotationsOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="28" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>压缩的 Shapefile (*.zip)</translation>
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
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="73" />
            <source>%1 of %2 checked</source>
            <translation>已勾选 %1/%2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="79" />
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="86" />
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="119" />
            <source>Format</source>
            <translation>格式</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="124" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile（压缩）</translation>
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
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="116" />
            <source>No annotations to export.</source>
            <translation>没有可导出的标注。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="141" />
            <source>Export annotations</source>
            <translation>导出标注</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="49" />
            <source>Annotations</source>
            <translation>标注</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="55" />
            <source>Markers</source>
            <translation>标记</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="125" />
            <source>No markers to export.</source>
            <translation>没有可导出的标记。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportAnnotationsOptions.qml" line="150" />
            <source>Export markers</source>
            <translation>导出标记</translation>
        </message>
    </context>
    <context>
        <name>ExportBoundariesOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="21" />
            <source>Zipped shapefile (*.zip)</source>
            <translation>压缩的 Shapefile (*.zip)</translation>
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
            <translation>全部</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="73" />
            <source>None in this project.</source>
            <translation>此项目中没有。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="82" />
            <source>Boundaries</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="88" />
            <source>Field boundaries</source>
            <translation>地块边界</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="93" />
            <source>Obstacles</source>
            <translation>障碍物</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="98" />
            <source>Format</source>
            <translation>格式</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="103" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile（压缩）</translation>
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
            <translation>属性</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Name of each polygon</source>
            <translation>每个多边形的名称</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="111" />
            <source>Client, farm and field</source>
            <translation>客户、农场和地块</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="117" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportBoundariesOptions.qml" line="127" />
            <source>Export boundaries</source>
            <translation>导出边界</translation>
        </message>
    </context>
    <context>
        <name>ExportCsvOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="45" />
            <source>Statistics</source>
            <translation>统计</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and marker statistics of the checked layers, as CSV files.</source>
            <translation>已勾选图层的图层和标记统计，以 CSV 文件形式。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="53" />
            <source>Layer and annotation statistics of the checked layers, as CSV files.</source>
            <translation>已勾选图层的图层和标注统计，以 CSV 文件形式。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="57" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="61" />
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="68" />
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The map has no elevation or index layer.</source>
            <translation>该地图没有高程或指数图层。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="109" />
            <source>The project has no elevation or index layer.</source>
            <translation>该项目没有高程或指数图层。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="112" />
            <source>Decimal separator</source>
            <translation>小数分隔符</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Point (1.5)</source>
            <translation>点 (1.5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="117" />
            <source>Comma (1,5)</source>
            <translation>逗号 (1,5)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="131" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportCsvOptions.qml" line="143" />
            <source>Export statistics into</source>
            <translation>将统计信息导出到</translation>
        </message>
        <message>
            <source>Tick the layers whose statistics to export.</source>
            <translation>请勾选要导出统计信息的图层。</translation>
        </message>
    </context>
    <context>
        <name>ExportCustomizedPdfToggle</name>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="46" />
            <source>Standard PDF</source>
            <translation>标准 PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="56" />
            <source>Custom PDF</source>
            <translation>自定义 PDF</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/AppWidgets/ExportCustomizedPdfToggle.qml" line="68" />
            <source>To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.</source>
            <translation>要生成自定义报告，请在开始页面的 设置 › 自定义 PDF 报告 中输入您的联系方式。</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersBackend</name>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="170" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="369" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>另一个导出仍在进行。请等待其完成或取消它。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="217" />
            <source>No image layer is checked for export.</source>
            <translation>未勾选要导出的图像图层。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="226" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>图层名称“%1”不能用作文件名。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="230" />
            <source>The file of the layer "%1" is missing.</source>
            <translation>缺少图层“%1”的文件。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="243" />
            <source>The layer "%1" is not loaded.</source>
            <translation>图层“%1”未加载。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="276" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="290" />
            <source>The export folder may not lie in the storage's Data folder.</source>
            <translation>导出文件夹不能位于存储的 Data 文件夹中。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="311" />
            <source>The file %1 would replace a layer's own data.</source>
            <translation>文件 %1 将替换图层自身的数据。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="387" />
            <source>The file %1 cannot be replaced: it is read-only or not a file.</source>
            <translation>无法替换文件 %1：它是只读的或不是文件。</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="395" />
            <source>Cannot write %1: %2</source>
            <translation>无法写入 %1：%2</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="404" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
        <message>
            <location filename="../../../export/ExportLayersBackend.cpp" line="455" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="477" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="497" />
            <location filename="../../../export/ExportLayersBackend.cpp" line="511" />
            <source>Could not write %1.</source>
            <translation>无法写入 %1。</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersOptions</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="51" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="57" />
            <source>Select layers</source>
            <translation>选择图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Visual</source>
            <translation>可见光</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>Orthomosaic</source>
            <translation>正射影像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no visual layer yet</source>
            <translation>还没有可见光图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="60" />
            <source>There is no orthomosaic yet</source>
            <translation>还没有正射影像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Elevation</source>
            <translation>高程</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>Surface Model</source>
            <translation>表面模型</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no elevation layer yet</source>
            <translation>还没有高程图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="67" />
            <source>There is no surface model yet</source>
            <translation>还没有表面模型</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="76" />
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="100" />
            <source>Export settings</source>
            <translation>导出设置</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="105" />
            <source>Overviews (image pyramids)</source>
            <translation>概览（影像金字塔）</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>No overviews</source>
            <translation>无概览</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="109" />
            <source>Embedded overviews</source>
            <translation>内嵌概览</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="114" />
            <source>Image scale</source>
            <translation>图像比例</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="132" />
            <source>Total export size (approx.):</source>
            <translation>导出总大小（约）：</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="137" />
            <source>Calculating…</source>
            <translation>正在计算…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="145" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportLayersOptions.qml" line="156" />
            <source>Export layers to</source>
            <translation>将图层导出到</translation>
        </message>
    </context>
    <context>
        <name>ExportLayersSelection</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportLayersSelection.qml" line="39" />
            <source>Include elevation</source>
            <translation>包含高程</translation>
        </message>
    </context>
    <context>
        <name>ExportMenu</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>There are no annotations yet</source>
            <translation>还没有标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="63" />
            <source>There are no boundaries yet</source>
            <translation>还没有边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="50" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="57" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="58" />
            <source>Annotations</source>
            <translation>标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Boundaries</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>Zones</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="64" />
            <source>CSV statistics</source>
            <translation>CSV 统计</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="65" />
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="66" />
            <source>PDF report</source>
            <translation>PDF 报告</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="67" />
            <source>Share to Brenmark</source>
            <translation>共享到 Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="60" />
            <source>Markers</source>
            <translation>标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/ExportMenu.qml" line="62" />
            <source>There are no markers yet</source>
            <translation>还没有标记</translation>
        </message>
    </context>
    <context>
        <name>ExportPdfOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="163" />
            <source>There are no markers yet</source>
            <translation>还没有标记</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="89" />
            <source>PDF report</source>
            <translation>PDF 报告</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="93" />
            <source>Select options</source>
            <translation>选择选项</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="110" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="130" />
            <source>Annotations of these colours</source>
            <translation>这些颜色的标注</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="157" />
            <source>Include markers</source>
            <translation>包含标记</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="164" />
            <source>Include basemap</source>
            <translation>包含底图</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="169" />
            <source>Paper size</source>
            <translation>纸张大小</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="182" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="193" />
            <source>Save PDF report</source>
            <translation>保存 PDF 报告</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/Pdf/ExportPdfOptions.qml" line="195" />
            <source>PDF document (*.pdf)</source>
            <translation>PDF 文档 (*.pdf)</translation>
        </message>
    </context>
    <context>
        <name>ExportSnapshotOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="51" />
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="56" />
            <source>Extent</source>
            <translation>范围</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="61" />
            <source>Current view</source>
            <translation>当前视图</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="68" />
            <source>Full map</source>
            <translation>整幅地图</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="75" />
            <source>Quality</source>
            <translation>质量</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="85" />
            <source>Format</source>
            <translation>格式</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show markers</source>
            <translation>显示标记</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="96" />
            <source>Show annotations</source>
            <translation>显示标注</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="103" />
            <source>Show labels</source>
            <translation>显示标签</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="111" />
            <source>Include basemap</source>
            <translation>包含底图</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="119" />
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="121" />
            <source>Dimensions</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="123" />
            <source>File size</source>
            <translation>文件大小</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="130" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="141" />
            <source>Save snapshot</source>
            <translation>保存快照</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="143" />
            <source>PNG image (*.png)</source>
            <translation>PNG 图像 (*.png)</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportSnapshotOptions.qml" line="144" />
            <source>JPEG image (*.jpeg *.jpg)</source>
            <translation>JPEG 图像 (*.jpeg *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>ExportZonationOptions</name>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="21" />
            <source>Shapefile (zipped)</source>
            <translation>Shapefile（压缩）</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="22" />
            <source>Shapefile (files)</source>
            <translation>Shapefile（文件）</translation>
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
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="73" />
            <source>The project has no zone layers yet.</source>
            <translation>项目还没有分区图层。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="76" />
            <source>Format</source>
            <translation>格式</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="88" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/Sidebar/RightSidebar/Export/ExportZonationOptions.qml" line="98" />
            <source>Export zones into a folder</source>
            <translation>将分区导出到文件夹</translation>
        </message>
    </context>
    <context>
        <name>FileDialog</name>
        <message>
            <location filename="../../../core/services/overlay/qml/Workspace/Dialogs/FileDialog.qml" line="9" />
            <source>Choose a folder</source>
            <translation>选择文件夹</translation>
        </message>
    </context>
    <context>
        <name>GettingStarted</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="36" />
            <source>Getting started</source>
            <translation>入门</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="46" />
            <source>Create a map from your drone images: start with a new map and add the images of a flight.</source>
            <translation>用无人机图像创建地图：新建地图并添加一次飞行的图像。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="47" />
            <source>Create a project from your drone images: start with a new project and add the images of a flight.</source>
            <translation>用无人机图像创建项目：新建项目并添加一次飞行的图像。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New map</source>
            <translation>新建地图</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="58" />
            <source>New project</source>
            <translation>新建项目</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/GettingStarted.qml" line="65" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>GlobalProgressBar</name>
        <message>
            <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>ImportDetailsSidebar</name>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="37" />
            <source>JPEG images</source>
            <translation>JPEG 图像</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="38" />
            <source>Allowed images</source>
            <translation>允许的图像</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="135" />
            <source>Import details</source>
            <translation>导入详情</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="164" />
            <source>We are sorry.</source>
            <translation>非常抱歉。</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="180" />
            <source>Learn more</source>
            <translation>了解详情</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="186" />
            <source>Image source</source>
            <translation>图像来源</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="199" />
            <source>Image file information</source>
            <translation>图像文件信息</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="205" />
            <source>Acquisition</source>
            <translation>采集</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="212" />
            <source>Reflectance targets</source>
            <translation>反射率标靶</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="226" />
            <source>Add more images</source>
            <translation>添加更多图像</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="234" />
            <source>Import images</source>
            <translation>导入图像</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="235" />
            <source>Import folder</source>
            <translation>导入文件夹</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="276" />
            <source>Start processing</source>
            <translation>开始处理</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ImportDetailsSidebar.qml" line="254" />
            <source>Discard images</source>
            <translation>丢弃图像</translation>
        </message>
    </context>
    <context>
        <name>ImportGeoTiffBackend</name>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="220" />
            <source>Importing GeoTIFF…</source>
            <translation>正在导入 GeoTIFF…</translation>
        </message>
        <message>
            <location filename="../../../import/ImportGeoTiffBackend.cpp" line="345" />
            <source>Creating overviews…</source>
            <translation>正在创建概览…</translation>
        </message>
    </context>
    <context>
        <name>ImportImages</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="53" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="107" />
            <source>Import folder</source>
            <translation>导入文件夹</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="54" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="131" />
            <source>Import orthomosaic</source>
            <translation>导入正射影像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="55" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="106" />
            <source>Import images</source>
            <translation>导入图像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="91" />
            <source>Import files</source>
            <translation>导入文件</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="99" />
            <source>Import drone flight images to create a map</source>
            <translation>导入无人机飞行图像以创建地图</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ImportImages.qml" line="124" />
            <source>Open previously created orthomosaic</source>
            <translation>打开以前创建的正射影像</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorBackend</name>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="41" />
            <source>Invalid character</source>
            <translation>无效的字符</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="43" />
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="68" />
            <source>Invalid formula</source>
            <translation>无效的公式</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="50" />
            <source>Syntax error</source>
            <translation>语法错误</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="52" />
            <source>Missing brackets</source>
            <translation>缺少括号</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="55" />
            <source>Incorrect brackets</source>
            <translation>括号不正确</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="57" />
            <source>Incorrect argument count</source>
            <translation>参数数量不正确</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="59" />
            <source>Unexpected symbol</source>
            <translation>意外的符号</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="61" />
            <source>Variable not available</source>
            <translation>变量不可用</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="63" />
            <source>Formula too long</source>
            <translation>公式过长</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="65" />
            <source>Too many nested brackets</source>
            <translation>嵌套括号过多</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexcalculator/IndexCalculatorBackend.cpp" line="209" />
            <source>Saving Custom Index…</source>
            <translation>正在保存自定义指数…</translation>
        </message>
    </context>
    <context>
        <name>IndexCalculatorMapOverlay</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="109" />
            <source>Custom index</source>
            <translation>自定义指数</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="114" />
            <source>Source layer</source>
            <translation>源图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="130" />
            <source>Bands: %1</source>
            <translation>波段：%1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="133" />
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="138" />
            <source>Index name</source>
            <translation>指数名称</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="143" />
            <source>Formula</source>
            <translation>公式</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="183" />
            <source>%1 at character %2</source>
            <translation>第 %2 个字符处：%1</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="211" />
            <source>A stored index already has this name with another formula.</source>
            <translation>已保存的指数中已有同名但公式不同的指数。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="215" />
            <source>Stored formulas</source>
            <translation>已保存的公式</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="241" />
            <source>Delete this formula</source>
            <translation>删除此公式</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="251" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="258" />
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="267" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/MapOverlays/IndexCalculatorMapOverlay.qml" line="279" />
            <source>Preview: %1</source>
            <translation>预览：%1</translation>
        </message>
    </context>
    <context>
        <name>IndexGenerator</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="32" />
            <source>near-infrared and blue</source>
            <translation>近红外和蓝</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="33" />
            <source>near-infrared and green</source>
            <translation>近红外和绿</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="34" />
            <source>near-infrared, red edge and red</source>
            <translation>近红外、红边和红</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="35" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="38" />
            <source>near-infrared, red and green</source>
            <translation>近红外、红和绿</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="36" />
            <source>near-infrared and red edge</source>
            <translation>近红外和红边</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="37" />
            <source>near-infrared and red</source>
            <translation>近红外和红</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="39" />
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="41" />
            <source>red, green and blue</source>
            <translation>红、绿和蓝</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="40" />
            <source>thermal infrared</source>
            <translation>热红外</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="70" />
            <source>Indices</source>
            <translation>指数</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="75" />
            <source>Source layer</source>
            <translation>源图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="91" />
            <source>No layer of this project has two bands or more. Indices are made from an orthomosaic's colour or multispectral bands.</source>
            <translation>此项目中没有包含两个或更多波段的图层。指数由正射影像的颜色波段或多光谱波段生成。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="96" />
            <source>Indices to make</source>
            <translation>要生成的指数</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="129" />
            <source>Not offered, the layer lacks the bands they need: %1.</source>
            <translation>未提供，图层缺少所需波段：%1。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="148" />
            <source>Generate %1 indices</source>
            <translation>生成 %1 个指数</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="149" />
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="159" />
            <source>Custom formula…</source>
            <translation>自定义公式…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/IndexGenerator.qml" line="48" />
            <source>Thermal</source>
            <translation>热成像</translation>
        </message>
    </context>
    <context>
        <name>IndexGeneratorBackend</name>
        <message>
            <location filename="../../../core/services/indexgenerator/IndexGeneratorBackend.cpp" line="127" />
            <source>Generating Indices…</source>
            <translation>正在生成指数…</translation>
        </message>
    </context>
    <context>
        <name>IndexService</name>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="246" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere.</source>
            <translation>该公式在图层的任何像素上都没有值，例如处处除以零。</translation>
        </message>
        <message>
            <location filename="../../../core/services/indexservice/IndexService.cpp" line="294" />
            <source>The formula gives no value on any pixel of the layer, as when it divides by zero everywhere. No layer was made.</source>
            <translation>该公式在图层的任何像素上都没有值，例如处处除以零。未创建图层。</translation>
        </message>
    </context>
    <context>
        <name>LanguageAndRegion</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="22" />
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="34" />
            <source>Country</source>
            <translation>国家/地区</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" line="47" />
            <source>The language changes when you leave this page.</source>
            <translation>离开此页面时语言会切换。</translation>
        </message>
    </context>
    <context>
        <name>LayerStatistics</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="42" />
            <source>Computing…</source>
            <translation>正在计算…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Whole layer</source>
            <translation>整个图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="57" />
            <source>Covered ground</source>
            <translation>覆盖的地面</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="59" />
            <source>Shown in color</source>
            <translation>以颜色显示</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="78" />
            <source>Mean</source>
            <translation>平均值</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="84" />
            <source>Standard deviation</source>
            <translation>标准差</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerStatistics.qml" line="90" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
    </context>
    <context>
        <name>LayerVisualSettings</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="56" />
            <source>Type a number for both ends of the range.</source>
            <translation>请为范围的两端都输入数字。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="58" />
            <source>The minimum must be below the maximum.</source>
            <translation>最小值必须小于最大值。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="60" />
            <source>The range must lie between %1 and %2.</source>
            <translation>范围必须在 %1 和 %2 之间。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="91" />
            <source>Color map</source>
            <translation>色带</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="120" />
            <source>Range (%1)</source>
            <translation>范围 (%1)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="121" />
            <source>Range</source>
            <translation>范围</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="157" />
            <source>Hide values outside the range</source>
            <translation>隐藏范围外的值</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="167" />
            <source>Equalize the histogram</source>
            <translation>直方图均衡化</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/LayerVisualSettings.qml" line="177" />
            <source>Reset</source>
            <translation>重置</translation>
        </message>
    </context>
    <context>
        <name>Localization</name>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="35" />
            <source>Language and units</source>
            <translation>语言和单位</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="43" />
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="58" />
            <source>Country</source>
            <translation>国家/地区</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="73" />
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Metric</source>
            <translation>公制</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="82" />
            <source>Imperial</source>
            <translation>英制</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="94" />
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Localization.qml" line="101" />
            <source>Log out</source>
            <translation>注销</translation>
        </message>
    </context>
    <context>
        <name>Login</name>
        <message>
            <location filename="../../../login/qml/Login.qml" line="59" />
            <source>Sign in to your account</source>
            <translation>登录您的帐户</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="67" />
            <source>E-mail</source>
            <translation>电子邮件</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="77" />
            <source>name@example.com</source>
            <translation>name@example.com</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="87" />
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <location filename="../../../login/qml/Login.qml" line="108" />
            <source>Log in</source>
            <translation>登录</translation>
        </message>
    </context>
    <context>
        <name>MapBoundaries</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="205" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="217" />
            <source>Add part</source>
            <translation>添加部分</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="225" />
            <source>Add hole</source>
            <translation>添加孔洞</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove hole</source>
            <translation>移除孔洞</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="233" />
            <source>Remove part</source>
            <translation>移除部分</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Map/MapBoundaries.qml" line="240" />
            <source>Done</source>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>MapService</name>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="146" />
            <source>Please enter a valid basemap URL</source>
            <translation>请输入有效的底图 URL</translation>
        </message>
        <message>
            <location filename="../../../core/services/map/MapService.cpp" line="148" />
            <source>'%1' not supported</source>
            <translation>不支持“%1”</translation>
        </message>
    </context>
    <context>
        <name>MeasurementMapOverlay</name>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="89" />
            <source>Distance</source>
            <translation>距离</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="91" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="120" />
            <source>Click on the map to outline an area</source>
            <translation>在地图上单击以勾画区域</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="121" />
            <source>Click on the map to measure a distance</source>
            <translation>在地图上单击以测量距离</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="125" />
            <source>Area: %1</source>
            <translation>面积：%1</translation>
        </message>
        <message>
            <location filename="../../../core/services/measurement/qml/MeasurementMapOverlay.qml" line="126" />
            <source>Distance: %1</source>
            <translation>距离：%1</translation>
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
            <translation>英亩</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="73" />
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="82" />
            <source>ha</source>
            <translation>公顷</translation>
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
            <translation>%1 × %2 像素</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="356" />
            <source>Length</source>
            <translation>长度</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="360" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="372" />
            <source>Location</source>
            <translation>位置</translation>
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
            <translation>删除失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36" />
            <source>Cannot remove map '%1'.</source>
            <translation>无法移除地图“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37" />
            <source>Cannot remove project '%1'.</source>
            <translation>无法移除项目“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40" />
            <source>Cannot remove: '%1'.</source>
            <translation>无法移除：“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43" />
            <source>Cannot remove the following map files: %1</source>
            <translation>无法移除以下地图文件：%1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44" />
            <source>Cannot remove the following project files: %1</source>
            <translation>无法移除以下项目文件：%1</translation>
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
            <translation>加载文件出错</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51" />
            <source>Cannot load the GeoTIFF file '%1'.</source>
            <translation>无法加载 GeoTIFF 文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52" />
            <source>The map will now be discarded.</source>
            <translation>地图将被丢弃。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264" />
            <source>Do you want to save the log files (needed for further analysis by support)?</source>
            <translation>是否保存日志文件（支持人员进一步分析需要）？</translation>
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
            <translation>保存失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58" />
            <source>Could not save boundary '%1'.</source>
            <translation>无法保存边界“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60" />
            <source>Boundary error</source>
            <translation>边界错误</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61" />
            <source>Failed to add a new boundary</source>
            <translation>无法添加新边界</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64" />
            <source>Cannot load the file '%1'.</source>
            <translation>无法加载文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70" />
            <source>Failed to stitch images</source>
            <translation>无法拼接图像</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67" />
            <source>An error occurred while stitching the images.</source>
            <translation>拼接图像时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71" />
            <source>An error occurred while stitching the images. The map will now be discarded.</source>
            <translation>拼接图像时出错。地图将被丢弃。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="754" />
            <source>Failed to export</source>
            <translation>导出失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="376" />
            <source>An error occurred while exporting.</source>
            <translation>导出时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80" />
            <source>Failed to trim layers</source>
            <translation>无法裁剪图层</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81" />
            <source>One or more layers could not be trimmed.</source>
            <translation>一个或多个图层无法裁剪。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83" />
            <source>Index generation failed</source>
            <translation>指数生成失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84" />
            <source>One or more indices could not be generated.</source>
            <translation>一个或多个指数无法生成。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87" />
            <source>To access this map please download and install the latest version of %1.</source>
            <translation>要访问此地图，请下载并安装最新版本的 %1。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90" />
            <source>To access this project please download and install the latest version of %1.</source>
            <translation>要访问此项目，请下载并安装最新版本的 %1。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94" />
            <source>Failed to create folders</source>
            <translation>无法创建文件夹</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95" />
            <source>Could not create required application folders.</source>
            <translation>无法创建应用程序所需的文件夹。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97" />
            <source>Interacting with maps will not be possible.</source>
            <translation>将无法使用地图。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98" />
            <source>Interacting with projects will not be possible.</source>
            <translation>将无法使用项目。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100" />
            <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
            <translation>请确认您对存储文件夹有写入权限，或在设置中更改存储文件夹</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104" />
            <source>Confirm to cancel download</source>
            <translation>确认取消下载</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105" />
            <source>Stop downloading and leave the satellite data tool?</source>
            <translation>停止下载并退出卫星数据工具？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108" />
            <source>Failed to compute zonation</source>
            <translation>无法计算分区</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109" />
            <source>Zonation for layer '%1' could not be computed.</source>
            <translation>无法计算图层“%1”的分区。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113" />
            <source>The markers have an invalid format.</source>
            <translation>标记格式无效。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114" />
            <source>The annotations have an invalid format.</source>
            <translation>标注格式无效。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117" />
            <source>File '%1' does not contain any supported geometry.</source>
            <translation>文件“%1”不含任何支持的几何图形。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120" />
            <source>Map database in folder '%1' could not be opened.</source>
            <translation>无法打开文件夹“%1”中的地图数据库。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122" />
            <source>Project database in folder '%1' could not be opened.</source>
            <translation>无法打开文件夹“%1”中的项目数据库。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125" />
            <source>Satellite download limit reached</source>
            <translation>已达到卫星下载上限</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126" />
            <source>You have reached your monthly satellite data download limit. Please contact support.</source>
            <translation>您已达到每月卫星数据下载上限。请联系支持人员。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131" />
            <source>Could not save obstacle '%1'.</source>
            <translation>无法保存障碍物“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133" />
            <source>Obstacle error</source>
            <translation>障碍物错误</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134" />
            <source>Failed to add a new obstacle</source>
            <translation>无法添加新障碍物</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136" />
            <source>Map database in folder '%1' could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
            <translation>无法关闭文件夹“%1”中的地图数据库，地图可能无法正常打开。请关闭并重新打开应用程序。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139" />
            <source>Project database in folder '%1' could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
            <translation>无法关闭文件夹“%1”中的项目数据库，项目可能无法正常打开。请关闭并重新打开应用程序。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145" />
            <source>The boundaries have an invalid format.</source>
            <translation>边界格式无效。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148" />
            <source>The obstacles have an invalid format.</source>
            <translation>障碍物格式无效。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150" />
            <source>Failed to find folder</source>
            <translation>未找到文件夹</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151" />
            <source>Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified in the settings menu is accessible.</source>
            <translation>未找到存储文件夹。请确认设置中指定的“数据存储文件夹”可以访问。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155" />
            <source>Root folder selected</source>
            <translation>已选择根文件夹</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156" />
            <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was '%1').</source>
            <translation>不支持将驱动器根文件夹用作数据存储文件夹（所选文件夹为“%1”）。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="761" />
            <source>Import failed</source>
            <translation>导入失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161" />
            <source>Map '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>由于设备存储空间不足，无法导入地图“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164" />
            <source>Project '%1' could not be imported due to insufficient storage space on device.</source>
            <translation>由于设备存储空间不足，无法导入项目“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169" />
            <source>Map '%1' already exists and will not be imported, please use the existing map.</source>
            <translation>地图“%1”已存在，不会导入；请使用现有地图。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172" />
            <source>Project '%1' already exists and will not be imported, please use the existing project.</source>
            <translation>项目“%1”已存在，不会导入；请使用现有项目。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308" />
            <source>Migration failed</source>
            <translation>迁移失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177" />
            <source>Project '%1' already exists and will not be migrated, please use the existing project.</source>
            <translation>项目“%1”已存在，不会迁移；请使用现有项目。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182" />
            <source>Map '%1' had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
            <translation>导入地图“%1”的内容时出错。请检查该地图是否已用其他名称导入。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185" />
            <source>Project '%1' had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
            <translation>导入项目“%1”的内容时出错。请检查该项目是否已用其他名称导入。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191" />
            <source>An error occurred while exporting the map.</source>
            <translation>导出地图时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192" />
            <source>An error occurred while exporting the project.</source>
            <translation>导出项目时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195" />
            <source>Failed to rename map '%1' to '%2'.</source>
            <translation>无法将地图“%1”重命名为“%2”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196" />
            <source>Failed to rename project '%1' to '%2'.</source>
            <translation>无法将项目“%1”重命名为“%2”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199" />
            <source>Failed to save map description: %1</source>
            <translation>无法保存地图描述：%1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200" />
            <source>Failed to save project description: %1</source>
            <translation>无法保存项目描述：%1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202" />
            <source>Failed to add attachment</source>
            <translation>无法添加附件</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203" />
            <source>Annotation attachment '%1' could not be added.</source>
            <translation>无法向标注添加附件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206" />
            <source>Holes are not supported in Brenmark</source>
            <translation>Brenmark 不支持孔洞</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207" />
            <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
            <translation>所选标注至少包含一个孔洞。Brenmark 目前不支持孔洞，上传时会将其移除。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212" />
            <source>Cannot load old data</source>
            <translation>无法加载旧数据</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213" />
            <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
            <translation>此版本的 %1 无法加载由 %2 之前的版本生成的数据。要访问旧数据，请卸载此版本的 %1 并安装 %3 版本。如需该版本的安装程序，请联系支持人员。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219" />
            <source>Copy and create single polygons</source>
            <translation>复制并创建单个多边形</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220" />
            <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
            <translation>创建单个多边形时不会复制附件和描述。原多边形保持不变。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224" />
            <source>Exceeded recommended image size</source>
            <translation>超过建议的图像尺寸</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225" />
            <source>A square image with file size not larger than 1MB is recommended.</source>
            <translation>建议使用不超过 1 MB 的正方形图像。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230" />
            <source>Failed to save custom PDF logo file, please try again.</source>
            <translation>无法保存自定义 PDF 徽标文件，请重试。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234" />
            <source>Failed to save custom PDF data, please try again.</source>
            <translation>无法保存自定义 PDF 数据，请重试。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237" />
            <source>Please try again in a moment</source>
            <translation>请稍后重试</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238" />
            <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
            <translation>抱歉，卫星服务器当前负载过高。请至少等待 2 分钟后重试。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242" />
            <source>Log file error</source>
            <translation>日志文件错误</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243" />
            <source>Failed to gather %n log file(s).</source>
            <translation>
                <numerusform>无法收集 %n 个日志文件。</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="450" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="695" />
            <source>Confirm to discard changes</source>
            <translation>确认放弃更改</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246" />
            <source>Are you sure you want to discard the changes for this obstacle?</source>
            <translation>确定要放弃对此障碍物的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250" />
            <source>Unable to detect sufficient disk space</source>
            <translation>无法确定磁盘空间是否充足</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251" />
            <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
            <translation>注意：所选文件夹的磁盘空间可能不足，保存可能意外失败。请检查磁盘空间和写入权限，或选择其他文件夹。</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258" />
            <source>%n project(s) failed to remove farm '%1'.</source>
            <translation>
                <numerusform>%n 个项目无法移除农场“%1”。</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261" />
            <source>An error occurred while creating the map '%1', it will now be discarded.</source>
            <translation>创建地图“%1”时出错，该地图将被丢弃。</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269" />
            <source>%n project(s) failed to remove client '%1'.</source>
            <translation>
                <numerusform>%n 个项目无法移除客户“%1”。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273" />
            <source>%n project(s) failed to remove organization '%1'.</source>
            <translation>
                <numerusform>%n 个项目无法移除组织“%1”。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277" />
            <source>%n project(s) failed to remove crop type '%1'.</source>
            <translation>
                <numerusform>%n 个项目无法移除作物类型“%1”。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281" />
            <source>%n project(s) failed to remove crop variety '%1'.</source>
            <translation>
                <numerusform>%n 个项目无法移除品种“%1”。</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296" />
            <source>Failed to set project group</source>
            <translation>无法设置项目分组</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285" />
            <source>Failed to set the farm to '%1'.</source>
            <translation>无法将农场设为“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288" />
            <source>Failed to set the client to '%1'.</source>
            <translation>无法将客户设为“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291" />
            <source>Failed to set the organization to '%1'.</source>
            <translation>无法将组织设为“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294" />
            <source>Failed to set the crop type to '%1'.</source>
            <translation>无法将作物类型设为“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297" />
            <source>Failed to set the crop variety to '%1'.</source>
            <translation>无法将品种设为“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299" />
            <source>Satellite data import failed</source>
            <translation>卫星数据导入失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300" />
            <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
            <translation>由于卫星数据提供方的问题，卫星数据导入失败。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304" />
            <source>Layer creation failed</source>
            <translation>图层创建失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305" />
            <source>The creation of layers from the days you selected failed.</source>
            <translation>根据所选日期创建图层失败。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309" />
            <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
            <translation>项目已迁移，但一个或多个项目分组未能迁移。请检查分组，可能需要手动重新设置</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315" />
            <source>Failed to import images with GPS information as markers.</source>
            <translation>无法将带 GPS 信息的图像导入为标记。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317" />
            <source>Failed to import images with GPS information as annotations.</source>
            <translation>无法将带 GPS 信息的图像导入为标注。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="439" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="563" />
            <source>Warning loading file</source>
            <translation>加载文件时出现警告</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321" />
            <source>Failed to import one or more images with GPS information as markers.</source>
            <translation>无法将一张或多张带 GPS 信息的图像导入为标记。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324" />
            <source>Failed to import one or more images with GPS information as annotations.</source>
            <translation>无法将一张或多张带 GPS 信息的图像导入为标注。</translation>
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
            <translation>存储空间不足</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329" />
            <source>Low storage space detected for creating the temporary files.</source>
            <translation>创建临时文件的存储空间不足。</translation>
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
            <translation>可用空间似乎只剩 %1。</translation>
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
            <translation>仍要继续吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335" />
            <source>Failed to generate preview</source>
            <translation>无法生成预览</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336" />
            <source>An error occurred while generating the index preview.</source>
            <translation>生成指数预览时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340" />
            <source>An error occurred while saving the custom index.</source>
            <translation>保存自定义指数时出错。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344" />
            <source>Could not save layer '%1'.</source>
            <translation>无法保存图层“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347" />
            <source>Could not save map '%1'.</source>
            <translation>无法保存地图“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348" />
            <source>Could not save project '%1'.</source>
            <translation>无法保存项目“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350" />
            <source>Invalid area</source>
            <translation>无效的区域</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351" />
            <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
            <translation>这不是有效的区域。请修改，使各条线互不相交。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355" />
            <source>Application already running</source>
            <translation>应用程序已在运行</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356" />
            <source>'%1' is already open, please close the current session to open a new session.</source>
            <translation>“%1”已打开；请关闭当前会话后再打开新会话。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360" />
            <source>Upload failed</source>
            <translation>上传失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361" />
            <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
            <translation>上传到 Brenmark 时出错。请重试。如果问题仍然存在，请联系支持人员。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365" />
            <source>Project quota allowance exceeded</source>
            <translation>超出项目配额</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366" />
            <source>The maximum number of projects uploaded to Brenmark has been reached. Please contact support.</source>
            <translation>上传到 Brenmark 的项目数已达上限。请联系支持人员。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370" />
            <source>Cancelation not possible</source>
            <translation>无法取消</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371" />
            <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
            <translation>上传的图层已在 Brenmark 上开始处理。请直接在 Brenmark 上管理您的项目。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375" />
            <source>Failed to export all items</source>
            <translation>无法导出所有项</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="377" />
            <source>One or more items might be missing.</source>
            <translation>可能缺少一个或多个项。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380" />
            <source>File '%1' contains geometry which is not supported and will not be displayed.</source>
            <translation>文件“%1”含有不支持的几何图形，将不会显示。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="384" />
            <source>Cannot load map because it is not a %1 map.</source>
            <translation>无法加载地图，因为它不是 %1 地图。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="385" />
            <source>Cannot load project because it is not a %1 project.</source>
            <translation>无法加载项目，因为它不是 %1 项目。</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388" />
            <source>%n layer(s) or boundary(s) could not be loaded.</source>
            <translation>
                <numerusform>%n 个图层或边界无法加载。</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="391" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411" />
            <source>Failed to log in</source>
            <translation>登录失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412" />
            <source>Could not log in.</source>
            <translation>无法登录。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393" />
            <source>There was a problem retrieving your account information from the server.</source>
            <translation>从服务器获取帐户信息时出现问题。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="399" />
            <source>Please verify your email to confirm your account.</source>
            <translation>请验证您的电子邮件以确认帐户。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402" />
            <source>Failed to send verification email</source>
            <translation>无法发送验证邮件</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403" />
            <source>Could not send verification email. Please check your email and network connection.</source>
            <translation>无法发送验证邮件。请检查您的邮箱地址和网络连接。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="409" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="421" />
            <source>There was a network issue.</source>
            <translation>出现网络问题。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="413" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425" />
            <source>Unable to establish a secure connection.</source>
            <translation>无法建立安全连接。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="427" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430" />
            <source>Failed to authenticate</source>
            <translation>身份验证失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="424" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="428" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431" />
            <source>Could not authenticate.</source>
            <translation>无法验证身份。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="417" />
            <source>Invalid e-mail and password combination.</source>
            <translation>电子邮件和密码不匹配。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="432" />
            <source>No cloud service is configured in this build.</source>
            <translation>此版本未配置云服务。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="435" />
            <source>Failed to log out</source>
            <translation>注销失败</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436" />
            <source>Log out failed. Check your network connection.</source>
            <translation>注销失败。请检查网络连接。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440" />
            <source>One or more markers could not be loaded.</source>
            <translation>一个或多个标记无法加载。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441" />
            <source>One or more annotations could not be loaded.</source>
            <translation>一个或多个标注无法加载。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444" />
            <source>Are you sure you want to cancel the upload?</source>
            <translation>确定要取消上传吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446" />
            <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
            <translation>确定要取消上传并丢弃已上传的数据吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="451" />
            <source>Are you sure you want to discard the changes for this boundary?</source>
            <translation>确定要放弃对此边界的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454" />
            <source>Confirm to duplicate all area annotations onto boundaries</source>
            <translation>确认将所有区域标注复制为边界</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="456" />
            <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
            <translation>只能复制区域标注。附件、描述以及点和线标注将被丢弃。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459" />
            <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
            <translation>确定要将所有区域标注复制到边界图层吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="463" />
            <source>Some boundaries are hidden</source>
            <translation>部分边界已隐藏</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464" />
            <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
            <translation>部分边界对于卫星数据下载来说过小或过大，已从可用边界列表中移除。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="470" />
            <source>Importing the orthomosaic needs %1 of storage space.</source>
            <translation>导入正射影像需要 %1 的存储空间。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="472" />
            <source>Importing the GeoTIFF needs %1 of storage space.</source>
            <translation>导入 GeoTIFF 需要 %1 的存储空间。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="474" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="483" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492" />
            <source>It seems that there is only %2 of available space left.</source>
            <translation>可用空间似乎只剩 %2。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479" />
            <source>Exporting the map needs %1 of storage space.</source>
            <translation>导出地图需要 %1 的存储空间。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="481" />
            <source>Exporting the project needs %1 of storage space.</source>
            <translation>导出项目需要 %1 的存储空间。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490" />
            <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
            <translation>导出 GeoTIFF 需要 %1 的存储空间。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497" />
            <source>Low storage space detected for trimming.</source>
            <translation>裁剪的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="503" />
            <source>Low storage space detected for generating indices.</source>
            <translation>生成指数的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="510" />
            <source>Low storage space detected for saving custom index.</source>
            <translation>保存自定义指数的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="516" />
            <source>Confirm to duplicate all annotations on this layer</source>
            <translation>确认复制此图层的所有标注</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="518" />
            <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
            <translation>确定要复制此图层的所有标注及其附件吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="523" />
            <source>Low storage space detected for image processing.</source>
            <translation>处理图像的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="530" />
            <source>Low storage space detected for overviews generation.</source>
            <translation>生成概览的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="537" />
            <source>Low storage space detected for rendering the zonation.</source>
            <translation>绘制分区的存储空间不足。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="543" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="557" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="741" />
            <source>Failed to generate overviews</source>
            <translation>无法生成概览</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="544" />
            <source>Overviews could not be generated.</source>
            <translation>无法生成概览。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="545" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559" />
            <source>Without the overviews you will not be able to see any image on the map.</source>
            <translation>没有概览将无法在地图上看到任何图像。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548" />
            <source>Did you run out of disk space?</source>
            <translation>磁盘空间是否已用完？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="550" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586" />
            <source>Hole removed</source>
            <translation>已移除孔洞</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="551" />
            <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
            <translation>所选边界至少包含一个孔洞，已为卫星数据下载将其移除。如需从下载数据中移除孔洞区域，请对生成的图层使用裁剪功能。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="558" />
            <source>Generating the overviews was cancelled.</source>
            <translation>已取消生成概览。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="564" />
            <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
            <translation>暂不支持 MultiPolygon 和 MultiLineString。每个只导入了第一个 Polygon 或 LineString。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569" />
            <source>Missing data</source>
            <translation>缺少数据</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570" />
            <source>The selected item has missing data.</source>
            <translation>所选项缺少数据。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="571" />
            <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
            <translation>请选择正确的数据存储文件夹（设置 &gt; 数据存储文件夹）。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="575" />
            <source>Unsupported attachment type</source>
            <translation>不支持的附件类型</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576" />
            <source>The file type '*.%1' of the selected attachment is unsupported.</source>
            <translation>不支持所选附件的文件类型“*.%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="579" />
            <source>Please choose a weather condition</source>
            <translation>请选择天气状况</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580" />
            <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
            <translation>为使辐射校正更准确，请指定飞行时的天气状况。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="583" />
            <source>If weather conditions are unknown, leave unselected.</source>
            <translation>如果天气状况未知，请不要选择。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="587" />
            <source>At least one hole was removed when creating the obstacle.</source>
            <translation>创建障碍物时移除了至少一个孔洞。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="590" />
            <source>Graphics configuration not supported</source>
            <translation>不支持的图形配置</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591" />
            <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
            <translation>检测到旧版显卡驱动（显卡：%1，渲染器：%2，驱动版本：%3）。请关闭 %4 后下载并更新显卡驱动，否则可能会出现问题。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596" />
            <source>Are you sure you want to discard this unsaved map?</source>
            <translation>确定要丢弃此未保存的地图吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598" />
            <source>Are you sure you want to discard this unsaved project?</source>
            <translation>确定要丢弃此未保存的项目吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="601" />
            <source>Confirm to discard boundary</source>
            <translation>确认丢弃边界</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602" />
            <source>Are you sure you want to discard this unsaved boundary?</source>
            <translation>确定要丢弃此未保存的边界吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="605" />
            <source>Are you sure you want to delete map '%1'?</source>
            <translation>确定要删除地图“%1”吗？</translation>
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
            <translation>确定要删除“%1”吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="608" />
            <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
            <translation>坐标参考系 (CRS) 不同的图层无法上传到 Brenmark。请选择其他图层。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612" />
            <source>Confirm to discard obstacle</source>
            <translation>确认丢弃障碍物</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="613" />
            <source>Are you sure you want to discard this unsaved obstacle?</source>
            <translation>确定要丢弃此未保存的障碍物吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="616" />
            <source>Confirm to cancel processing</source>
            <translation>确认取消处理</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617" />
            <source>Are you sure you want to cancel processing?</source>
            <translation>确定要取消处理吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620" />
            <source>Confirm to delete layer</source>
            <translation>确认删除图层</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621" />
            <source>Deleting layers cannot be undone.</source>
            <translation>删除图层无法撤销。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="622" />
            <source>Are you sure you want to proceed?</source>
            <translation>确定要继续吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="624" />
            <source>Confirm to delete boundary</source>
            <translation>确认删除边界</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="625" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="637" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="690" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735" />
            <source>This action is permanent and cannot be undone.</source>
            <translation>此操作是永久性的，无法撤销。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629" />
            <source>Importing map '%1'.</source>
            <translation>正在导入地图“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="630" />
            <source>Importing project '%1'.</source>
            <translation>正在导入项目“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631" />
            <source>This will create a copy of the data inside the data folder of %2. Click 'Continue' to proceed or if you would like to move the data click 'Move'.</source>
            <translation>这将在 %2 的数据文件夹中创建数据副本。单击“继续”以继续，或单击“移动”以移动数据。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="636" />
            <source>Confirm to delete obstacle</source>
            <translation>确认删除障碍物</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641" />
            <source>Map '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>地图“%1”含有一个或多个不可用的图层文件。这些图层不会被导出。是否继续导出？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645" />
            <source>Project '%1' contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
            <translation>项目“%1”含有一个或多个不可用的图层文件。这些图层不会被导出。是否继续导出？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650" />
            <source>Confirm to delete index</source>
            <translation>确认删除指数</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655" />
            <source>Confirm to delete crop variety</source>
            <translation>确认删除品种</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="672" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677" />
            <source>This will ungroup any projects that have '%1' selected.</source>
            <translation>这将取消所有选择了“%1”的项目的分组。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660" />
            <source>Confirm to delete crop type</source>
            <translation>确认删除作物类型</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665" />
            <source>Confirm to delete farm</source>
            <translation>确认删除农场</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670" />
            <source>Confirm to delete client</source>
            <translation>确认删除客户</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675" />
            <source>Confirm to delete organization</source>
            <translation>确认删除组织</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="681" />
            <source>Could not find image files in the selected folder. No images were added.</source>
            <translation>所选文件夹中没有图像文件。未添加任何图像。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="689" />
            <source>Confirm to delete attachment</source>
            <translation>确认删除附件</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692" />
            <source>Are you sure you want to delete this attachment?</source>
            <translation>确定要删除此附件吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696" />
            <source>Are you sure you want to discard the changes for this marker?</source>
            <translation>确定要放弃对此标记的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="698" />
            <source>Are you sure you want to discard the changes for this annotation?</source>
            <translation>确定要放弃对此标注的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="702" />
            <source>Revert change of area?</source>
            <translation>撤销对区域的更改？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="703" />
            <source>Are you sure you want to revert the changes made to this area?</source>
            <translation>确定要撤销对此区域的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="706" />
            <source>Revert change of line?</source>
            <translation>撤销对线的更改？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707" />
            <source>Are you sure you want to revert the changes made to this line?</source>
            <translation>确定要撤销对此线的更改吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710" />
            <source>Revert point position?</source>
            <translation>恢复点的位置？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="711" />
            <source>Are you sure you want to revert to the previous position of this point?</source>
            <translation>确定要将此点恢复到之前的位置吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="715" />
            <source>Are you sure you want to discard this unsaved marker?</source>
            <translation>确定要丢弃此未保存的标记吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="717" />
            <source>Are you sure you want to discard this unsaved annotation?</source>
            <translation>确定要丢弃此未保存的标注吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720" />
            <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
            <translation>使用此帐户创建的地图只能通过这些凭据访问。如果使用其他帐户登录，您将看不到这些地图。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="724" />
            <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
            <translation>使用此帐户创建的项目只能通过这些凭据访问。如果使用其他帐户登录，您将看不到这些项目。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="729" />
            <source>Trimming not possible</source>
            <translation>无法裁剪</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="730" />
            <source>This boundary does not intersect with any layer.</source>
            <translation>此边界与任何图层都不相交。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="733" />
            <source>Confirm to delete all annotations on this layer</source>
            <translation>确认删除此图层的所有标注</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="737" />
            <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
            <translation>确定要删除此图层的所有标注及其附件吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="742" />
            <source>Overviews could not be generated due to low storage space.</source>
            <translation>由于存储空间不足，无法生成概览。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="746" />
            <source>Imported file is not supported. Please import an orthomosaic.</source>
            <translation>不支持导入的文件。请导入正射影像。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="749" />
            <source>Confirm to overwrite files</source>
            <translation>确认覆盖文件</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="750" />
            <source>Some files already exist. Are you sure you want to overwrite them?</source>
            <translation>部分文件已存在。确定要覆盖吗？</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="755" />
            <source>An error occurred while exporting. %1</source>
            <translation>导出时出错。%1</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757" />
            <source>Confirm to remove image files</source>
            <translation>确认移除图像文件</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="758" />
            <source>Are you sure you want to remove %n image file(s)?</source>
            <translation>
                <numerusform>确定要移除 %n 个图像文件吗？</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762" />
            <source>Could not find additional '%1' image files in the selected folder. No images were added.</source>
            <translation>所选文件夹中没有更多“%1”图像文件。未添加任何图像。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="766" />
            <source>Radiometric correction type</source>
            <translation>辐射校正类型</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="767" />
            <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
            <translation>检测到数据不一致。辐射校正已被禁用，因为其结果将不一致。不建议继续处理。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="772" />
            <source>Data migration has failed.</source>
            <translation>数据迁移失败。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="773" />
            <source>The migration of your data has failed.</source>
            <translation>您的数据迁移失败。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="775" />
            <source>Images left out</source>
            <translation>已排除的图像</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="828" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="831" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829" />
            <source>Download now</source>
            <translation>立即下载</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="835" />
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="834" />
            <source>Back to selection</source>
            <translation>返回选择</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="838" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="859" />
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="841" />
            <source>Resend Email</source>
            <translation>重新发送邮件</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="842" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="852" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="860" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="844" />
            <source>Yes, cancel upload</source>
            <translation>是，取消上传</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="862" />
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848" />
            <source>Yes, duplicate all</source>
            <translation>是，全部复制</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851" />
            <source>Apply without</source>
            <translation>不应用</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="854" />
            <source>Proceed</source>
            <translation>继续</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855" />
            <source>Close application</source>
            <translation>关闭应用程序</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="858" />
            <source>Move</source>
            <translation>移动</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="863" />
            <source>Yes, delete all</source>
            <translation>是，全部删除</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="866" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="868" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="870" />
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="872" />
            <source>Learn more</source>
            <translation>了解详情</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="874" />
            <source>Contact support for help</source>
            <translation>请联系支持人员</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140" />
            <source>Map created in a newer version</source>
            <translation>用更新版本创建的地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141" />
            <source>Project created in a newer version</source>
            <translation>用更新版本创建的项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142" />
            <source>Map storage error</source>
            <translation>地图存储错误</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143" />
            <source>Project storage error</source>
            <translation>项目存储错误</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144" />
            <source>Failed to rename map</source>
            <translation>无法重命名地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145" />
            <source>Failed to rename project</source>
            <translation>无法重命名项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146" />
            <source>Failed to load map</source>
            <translation>无法加载地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147" />
            <source>Failed to load project</source>
            <translation>无法加载项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148" />
            <source>Confirm to discard map</source>
            <translation>确认丢弃地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149" />
            <source>Confirm to discard project</source>
            <translation>确认丢弃项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150" />
            <source>Confirm to delete map</source>
            <translation>确认删除地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151" />
            <source>Confirm to delete project</source>
            <translation>确认删除项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152" />
            <source>Confirm to import map</source>
            <translation>确认导入地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153" />
            <source>Confirm to import project</source>
            <translation>确认导入项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154" />
            <source>Confirm to export map</source>
            <translation>确认导出地图</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155" />
            <source>Confirm to export project</source>
            <translation>确认导出项目</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156" />
            <source>Confirm to delete marker</source>
            <translation>确认删除标记</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157" />
            <source>Confirm to delete annotation</source>
            <translation>确认删除标注</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158" />
            <source>Confirm to discard marker</source>
            <translation>确认丢弃标记</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159" />
            <source>Confirm to discard annotation</source>
            <translation>确认丢弃标注</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160" />
            <source>Maps and account notification</source>
            <translation>地图与帐户通知</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161" />
            <source>Projects and account notification</source>
            <translation>项目与帐户通知</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="780" />
            <source>Storage folder is read-only</source>
            <translation>存储文件夹为只读</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="781" />
            <source>The folder '%1' is on a read-only volume: nothing can be saved there.</source>
            <translation>文件夹“%1”位于只读卷上：无法在其中保存任何内容。</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="784" />
            <source>Please make the volume writable or change the storage folder path from the settings menu.</source>
            <translation>请使卷可写，或在设置菜单中更改存储文件夹路径。</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="776" />
            <source>%n image(s) not connected by any feature match to the largest group of images were left out of the map: %1</source>
            <translation>
                <numerusform>%n 张图像与最大的图像组之间没有任何特征匹配，已从地图中排除：%1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>NotificationWindow</name>
        <message>
            <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152" />
            <source>Do not show this message again</source>
            <translation>不再显示此消息</translation>
        </message>
    </context>
    <context>
        <name>OverviewsGenerator</name>
        <message>
            <location filename="../../../core/entities/image/OverviewsGenerator.cpp" line="167" />
            <source>Creating overviews…</source>
            <translation>正在创建概览…</translation>
        </message>
    </context>
    <context>
        <name>PdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="96" />
            <source>Generated in %1 %2 on %3, %4</source>
            <translation>由 %1 %2 于 %3 %4 生成</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/PdfReportGenerator.cpp" line="113" />
            <source>The report could not be written to %1.</source>
            <translation>无法将报告写入 %1。</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesBackend</name>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="642" />
            <source>Creating overviews…</source>
            <translation>正在创建概览…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesBackend.cpp" line="840" />
            <source>Composed without the GPU</source>
            <translation>未使用 GPU 合成</translation>
        </message>
    </context>
    <context>
        <name>ProcessImagesWorker</name>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="301" />
            <location filename="../../../import/ProcessImagesWorker.cpp" line="462" />
            <source>Importing images…</source>
            <translation>正在导入图像…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="464" />
            <source>Bundle adjustment…</source>
            <translation>光束法平差…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="466" />
            <source>Accurate calibration…</source>
            <translation>精确标定…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="469" />
            <source>Creating DSM…</source>
            <translation>正在创建 DSM…</translation>
        </message>
        <message>
            <location filename="../../../import/ProcessImagesWorker.cpp" line="471" />
            <source>Stitching images…</source>
            <translation>正在拼接图像…</translation>
        </message>
    </context>
    <context>
        <name>ProcessingSettingsDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="80" />
            <source>Processing options</source>
            <translation>处理选项</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="88" />
            <source>Limit orthomosaic size</source>
            <translation>限制正射影像大小</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="96" />
            <source>Minimum ground sampling distance (GSD)</source>
            <translation>最小地面采样距离 (GSD)</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="111" />
            <source>Maximum total megapixels</source>
            <translation>最大总像素（百万）</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="114" />
            <source>MP</source>
            <translation>MP</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="125" />
            <source>GPU acceleration</source>
            <translation>GPU 加速</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="130" />
            <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
            <translation>GPU 加速可缩短处理时间。如果只想使用 CPU 处理，请将其关闭。仅适用于 RGB 数据集。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="134" />
            <source>Full blending</source>
            <translation>完全融合</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="138" />
            <source>Slightly slower, but can improve color transitions and reduce "honeycomb" artifacts in some exceptional cases.</source>
            <translation>稍慢一些，但在某些特殊情况下可改善颜色过渡并减少“蜂窝”伪影。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="146" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml" line="152" />
            <source>Apply</source>
            <translation>应用</translation>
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
            <translation>剩余约 %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="138" />
            <source>Already finished</source>
            <translation>已完成</translation>
        </message>
        <message>
            <location filename="../../../core/services/progress/ProgressBackend.cpp" line="139" />
            <source>The work finished before it could be cancelled. Its results are kept.</source>
            <translation>该工作在取消之前已完成。其结果已保留。</translation>
        </message>
    </context>
    <context>
        <name>ProjectCard</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="40" />
            <source>New project</source>
            <translation>新建项目</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="115" />
            <source>%n annotation(s)</source>
            <translation>
                <numerusform>%n 个标注</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>%n marker(s)</source>
            <translation>
                <numerusform>%n 个标记</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="123" />
            <source>Boundary area: %1 %2</source>
            <translation>边界面积：%1 %2</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="172" />
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="162" />
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/ProjectCard.qml" line="167" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>ProjectCopyEntries</name>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole map</source>
            <translation>整个地图</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="32" />
            <source>Whole project</source>
            <translation>整个项目</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="39" />
            <source>Log files</source>
            <translation>日志文件</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the map into</source>
            <translation>将地图导出到</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="47" />
            <source>Export the project into</source>
            <translation>将项目导出到</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/qml/ProjectExport/ProjectCopyEntries.qml" line="54" />
            <source>Export the log files into</source>
            <translation>将日志文件导出到</translation>
        </message>
    </context>
    <context>
        <name>ProjectMigrator</name>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing map…</source>
            <translation>正在导入地图…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/migration/ProjectMigrator.cpp" line="141" />
            <source>Importing project…</source>
            <translation>正在导入项目…</translation>
        </message>
    </context>
    <context>
        <name>ProjectToolbar</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="51" />
            <source>Back to the start page</source>
            <translation>返回起始页</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="91" />
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="99" />
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="105" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="122" />
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="124" />
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="126" />
            <source>Indices</source>
            <translation>指数</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="128" />
            <source>Compare</source>
            <translation>比较</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="130" />
            <source>Measure</source>
            <translation>测量</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="132" />
            <source>Annotate</source>
            <translation>标注</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="135" />
            <source>Boundaries</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="154" />
            <source>Layer settings</source>
            <translation>图层设置</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="165" />
            <source>Zones</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="176" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="214" />
            <source>No layers yet</source>
            <translation>还没有图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/ProjectToolbar.qml" line="133" />
            <source>Mark</source>
            <translation>标记</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <location filename="../../../import/helpers/ProcessingOutputSizeEstimationModel.cpp" line="46" />
            <source>less than %1 GiB</source>
            <translation>小于 %1 GiB</translation>
        </message>
    </context>
    <context>
        <name>QmlMisc</name>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116" />
            <source>Name already exists, please rename</source>
            <translation>名称已存在，请重命名</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119" />
            <source>Invalid characters, %1 not permitted</source>
            <translation>无效的字符，不允许使用 %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122" />
            <source>Invalid name</source>
            <translation>无效的名称</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="50" />
            <source>Enter a name</source>
            <translation>请输入名称</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="52" />
            <source>The name has %1 characters; at most %2 are allowed</source>
            <translation>名称有 %1 个字符；最多允许 %2 个</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="60" />
            <source>"." and ".." cannot be names</source>
            <translation>“.”和“..”不能用作名称</translation>
        </message>
    </context>
    <context>
        <name>QuillonPdfReportGenerator</name>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="34" />
            <source>Map details</source>
            <translation>地图详情</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="161" />
            <source>Acquisition</source>
            <translation>采集</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="162" />
            <source>Map center</source>
            <translation>地图中心</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="163" />
            <source>Description</source>
            <translation>描述</translation>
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
            <translation>报告生成于 %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/QuillonPdfReportGenerator.cpp" line="216" />
            <source>Elevation</source>
            <translation>高程</translation>
        </message>
    </context>
    <context>
        <name>ReleaseNotesDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="23" />
            <source>What's new in %1 %2</source>
            <translation>%1 %2 的新功能</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Dashboard/ReleaseNotesDialog.qml" line="51" />
            <source>Read the full release notes</source>
            <translation>阅读完整的版本说明</translation>
        </message>
    </context>
    <context>
        <name>RenameAttachmentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="21" />
            <source>Rename photo</source>
            <translation>重命名照片</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="30" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameAttachmentDialog.qml" line="37" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>RenameProjectDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="22" />
            <source>Rename project</source>
            <translation>重命名项目</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="31" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Workspace/Dialogs/RenameProjectDialog.qml" line="38" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>RestrictScannedImageTypeDialog</name>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="42" />
            <source>Select which image type you want to import:</source>
            <translation>请选择要导入的图像类型：</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="75" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../import/qml/RestrictScannedImageTypeDialog.qml" line="84" />
            <source>Continue</source>
            <translation>继续</translation>
        </message>
    </context>
    <context>
        <name>RunReportTexts</name>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="11" />
            <source>No two captures of these images could be joined: they share no features, or there is only one capture. A map needs at least two captures that overlap. Add images of the same area taken with forward and side overlap, then process again.</source>
            <translation>无法拼接这些图像中的任意两次拍摄：它们没有共同特征，或只有一次拍摄。地图至少需要两次相互重叠的拍摄。请添加以前后和侧向重叠拍摄的同一区域的图像，然后重新处理。</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="23" />
            <source>The GPU could not be used, so the map was composed on the CPU, which takes longer.</source>
            <translation>无法使用 GPU，因此地图在 CPU 上合成，耗时更长。</translation>
        </message>
        <message>
            <location filename="../../../import/RunReportTexts.cpp" line="27" />
            <source>The GPU could not be used (%1), so the map was composed on the CPU, which takes longer.</source>
            <translation>无法使用 GPU（%1），因此地图在 CPU 上合成，耗时更长。</translation>
        </message>
    </context>
    <context>
        <name>SatelliteDataImport</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="42" />
            <source>Satellite imagery</source>
            <translation>卫星影像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="51" />
            <source>No satellite imagery service is available, so no imagery can be imported for this area.</source>
            <translation>没有可用的卫星影像服务，因此无法为此区域导入影像。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/BottomPanel/SatelliteDataImport.qml" line="61" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesBackend</name>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="282" />
            <source>Scanning files…</source>
            <translation>正在扫描文件…</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="590" />
            <source>alderwick_therm.dat is missing.</source>
            <translation>缺少 alderwick_therm.dat。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="593" />
            <source>The %1 file is missing for the Alderwick+ camera with serial number '%2' in your dataset. Please copy that file into your dataset directory or click on locate, the app will copy it for you.</source>
            <translation>您的数据集中缺少序列号为“%2”的 Alderwick+ 相机的 %1 文件。请将该文件复制到数据集目录，或点击“定位”，应用会为您复制。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="606" />
            <source>One or more cameras are not supported at this time.</source>
            <translation>目前不支持一台或多台相机。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="615" />
            <source>Images without GPS data.</source>
            <translation>没有 GPS 数据的图像。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="621" />
            <source>Band configuration warning.</source>
            <translation>波段配置警告。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="627" />
            <source>Some files in your dataset could not be processed.</source>
            <translation>数据集中的部分文件无法处理。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="644" />
            <source>No cameras were detected.</source>
            <translation>未检测到相机。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="649" />
            <source>Your camera(s) is not supported at this time.</source>
            <translation>目前不支持您的相机。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="656" />
            <source>No GPS information found in your images.</source>
            <translation>在您的图像中未找到 GPS 信息。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesBackend.cpp" line="662" />
            <source>No image was processed.</source>
            <translation>没有处理任何图像。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="25" />
            <source>Camera found</source>
            <translation>找到的相机</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="44" />
            <source>%n image(s) without GPS information.</source>
            <translation>
                <numerusform>%n 张图像没有 GPS 信息。</numerusform>
            </translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="94" />
            <source>Reflectance targets could not be found. Performing radiometric correction without targets.</source>
            <translation>未找到反射率标靶。将在不使用标靶的情况下进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="99" />
            <source>Reflectance targets found! Performing radiometric correction using reflectance target information.</source>
            <translation>已找到反射率标靶！将使用反射率标靶信息进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="104" />
            <source>Some reflectance targets were not found. Performing radiometric correction without reflectance targets.</source>
            <translation>部分反射率标靶未找到。将在不使用反射率标靶的情况下进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="109" />
            <source>Reflectance targets were found, however, the reflectance factor could not be determined for all bands. Performing radiometric correction without reflectance targets.</source>
            <translation>已找到反射率标靶，但无法确定所有波段的反射率系数。将在不使用反射率标靶的情况下进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="115" />
            <source>Reflectance targets were found, however, some of the reflectance target images are missing information for the radiometric correction. Performing radiometric correction without reflectance targets.</source>
            <translation>已找到反射率标靶，但部分标靶图像缺少辐射校正所需的信息。将在不使用反射率标靶的情况下进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="121" />
            <source>Reflectance targets were found, however, some bands are not well exposed. Performing radiometric correction without reflectance targets.</source>
            <translation>已找到反射率标靶，但部分波段曝光不佳。将在不使用反射率标靶的情况下进行辐射校正。</translation>
        </message>
        <message>
            <location filename="../../../import/ScanReportTexts.cpp" line="131" />
            <source>Good news! Support for custom cameras can be added to %1 by downloading an XML file.</source>
            <translation>好消息！下载一个 XML 文件即可为 %1 添加自定义相机支持。</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../import/ScanReportTexts.cpp" line="73" />
            <source>%1 of %2 capture events have %n band(s): %3.</source>
            <translation>
                <numerusform>%2 次拍摄中有 %1 次具有 %n 个波段：%3。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ScanImagesMapOverlay</name>
        <message>
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="144" />
            <location filename="../../../import/qml/ScanImagesMapOverlay.qml" line="204" />
            <source>Remove</source>
            <translation>移除</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesSummary</name>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="240" />
            <source>File type</source>
            <translation>文件类型</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="242" />
            <source>Number of images</source>
            <translation>图像数量</translation>
        </message>
        <message>
            <location filename="../../../import/ScanImagesSummary.cpp" line="243" />
            <source>Storage size</source>
            <translation>存储大小</translation>
        </message>
    </context>
    <context>
        <name>ScanImagesWarningsDialog</name>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="78" />
            <source>Detected issues in your dataset</source>
            <translation>在数据集中发现的问题</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="127" />
            <source>Correct %1 file found!</source>
            <extracomment>%1 is a file name</extracomment>
            <translation>找到有效的 %1 文件！</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="143" />
            <source>Locate</source>
            <translation>定位</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="162" />
            <source>Learn more</source>
            <translation>了解详情</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="178" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../import/qml/ScanImagesWarningsDialog.qml" line="186" />
            <source>Process</source>
            <extracomment>Button text for the button that starts the image processing, a verb</extracomment>
            <translation>处理</translation>
        </message>
    </context>
    <context>
        <name>ShareHistory</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="41" />
            <source>Share history</source>
            <translation>共享历史</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="56" />
            <source>Previous uploads to Brenmark from this project.</source>
            <translation>此项目以前上传到 Brenmark 的记录。</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistory.qml" line="90" />
            <source>No uploads exist yet.</source>
            <translation>还没有上传。</translation>
        </message>
    </context>
    <context>
        <name>ShareHistoryItem</name>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="66" />
            <source>Link access</source>
            <translation>链接访问权限</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="77" />
            <source>Copy link</source>
            <translation>复制链接</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="84" />
            <source>Orthomosaic</source>
            <translation>正射影像</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="85" />
            <source>Surface model</source>
            <translation>表面模型</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/ShareHistoryItem.qml" line="86" />
            <source>Index</source>
            <translation>指数</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloud</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="133" />
            <source>There are no markers yet</source>
            <translation>还没有标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="68" />
            <source>Share to Brenmark</source>
            <translation>共享到 Brenmark</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="87" />
            <source>Share history</source>
            <translation>共享历史</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="94" />
            <source>Select layers</source>
            <translation>选择图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>Visual</source>
            <translation>可见光</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="101" />
            <source>There is no visual layer yet</source>
            <translation>还没有可见光图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>Elevation</source>
            <translation>高程</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="109" />
            <source>There is no elevation layer yet</source>
            <translation>还没有高程图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="116" />
            <source>Markers</source>
            <translation>标记</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="127" />
            <source>Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.</source>
            <translation>所选图层将上传到 Brenmark，处理后显示。项目链接立即可用。您可以在 Brenmark 中管理上传的数据和共享权限。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="144" />
            <source>No internet connection.</source>
            <translation>没有互联网连接。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="145" />
            <source>Please check your network settings and try again.</source>
            <translation>请检查网络设置后重试。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="151" />
            <source>Image scale</source>
            <translation>图像比例</translation>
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
            <translation>上传大小（约）：</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="184" />
            <source>Calculating…</source>
            <translation>正在计算…</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="185" />
            <source>Max. 100 characters</source>
            <translation>最多 100 个字符</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="200" />
            <source>Max. 100 characters allowed</source>
            <translation>最多允许 100 个字符</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="205" />
            <source>Project name on Brenmark</source>
            <translation>Brenmark 上的项目名称</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/RightSidebar/Export/Share/ShareToCloud.qml" line="212" />
            <source>Upload</source>
            <translation>上传</translation>
        </message>
    </context>
    <context>
        <name>ShareToCloudBackend</name>
        <message>
            <location filename="../../../sharetocloud/services/ShareToCloudBackend.cpp" line="247" />
            <source>Uploading…</source>
            <translation>正在上传…</translation>
        </message>
    </context>
    <context>
        <name>SidebarFrame</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import folder</source>
            <translation>导入文件夹</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/SidebarFrame.qml" line="108" />
            <source>Import images</source>
            <translation>导入图像</translation>
        </message>
    </context>
    <context>
        <name>TrimLayers</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="32" />
            <source>Trim layers</source>
            <translation>裁剪图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="39" />
            <source>Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.</source>
            <translation>按边界裁剪图层。每个裁剪后的图层都会添加到项目中，原图层保持不变。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="42" />
            <source>Boundary</source>
            <translation>边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="50" />
            <source>No boundary yet</source>
            <translation>还没有边界</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="55" />
            <source>Layers</source>
            <translation>图层</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="76" />
            <source>Import or draw a boundary first.</source>
            <translation>请先导入或绘制边界。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="77" />
            <source>No layer lies under this boundary.</source>
            <translation>此边界下没有图层。</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="85" />
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/qml/Sidebar/LeftSidebar/TrimLayers.qml" line="91" />
            <source>Trim</source>
            <translation>裁剪</translation>
        </message>
    </context>
    <context>
        <name>Units</name>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="22" />
            <source>Units</source>
            <translation>单位</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Metric</source>
            <translation>公制</translation>
        </message>
        <message>
            <location filename="../../../dashboard/qml/Dashboard/Sidebar/Settings/Units.qml" line="29" />
            <source>Imperial</source>
            <translation>英制</translation>
        </message>
    </context>
    <context>
        <name>UploadFinishPopup</name>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="36" />
            <source>Brenmark project link</source>
            <translation>Brenmark 项目链接</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="69" />
            <source>Private</source>
            <translation>私有</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="70" />
            <source>only you can view and edit the project when logged into Brenmark with your user account</source>
            <translation>只有您在使用自己的帐户登录 Brenmark 后才能查看和编辑项目</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="78" />
            <source>Public view</source>
            <translation>公开查看</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="79" />
            <source>anyone with the link can view the project on Brenmark</source>
            <translation>任何拥有链接的人都可以在 Brenmark 上查看项目</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="87" />
            <source>Public view and edit</source>
            <translation>公开查看和编辑</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="88" />
            <source>anyone with the link can view and edit the project on Brenmark (e.g. add annotations)</source>
            <translation>任何拥有链接的人都可以在 Brenmark 上查看和编辑项目（例如添加标注）</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="92" />
            <source>share link</source>
            <translation>共享链接</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="108" />
            <source>Copy link</source>
            <translation>复制链接</translation>
        </message>
        <message>
            <location filename="../../../sharetocloud/qml/UploadFinishPopup.qml" line="119" />
            <source>Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.</source>
            <translation>所选图层已成功上传到 Brenmark，处理完成后可通过链接查看。</translation>
        </message>
    </context>
    <context>
        <name>UserConsentDialog</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="11" />
            <source>Your consent</source>
            <translation>您的同意</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="20" />
            <source>Agree</source>
            <translation>同意</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="26" />
            <source>Decline</source>
            <translation>拒绝</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/qml/Components/SilverMarten/UserConsentDialog.qml" line="36" />
            <source>This feature needs your consent before it goes on. Do you agree?</source>
            <translation>此功能需要您的同意才能继续。您同意吗？</translation>
        </message>
    </context>
    <context>
        <name>UserStaticDataController</name>
        <message>
            <location filename="../../../export/contactdetails/UserStaticDataController.cpp" line="184" />
            <source>The image has %1 x %2 pixels; a logo can have at most %3 million pixels. Please choose a smaller image.</source>
            <translation>图像为 %1 × %2 像素；徽标最多 %3 百万像素。请选择更小的图像。</translation>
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
            <translation>标签</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="56" />
            <source>Show labels</source>
            <translation>显示标签</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="65" />
            <source>Select color</source>
            <translation>选择颜色</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="104" />
            <source>Cursor position</source>
            <translation>光标位置</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="120" />
            <source>Enter GPS or USNG</source>
            <translation>输入 GPS 或 USNG</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="126" />
            <source>Go</source>
            <translation>转到</translation>
        </message>
        <message>
            <location filename="../../../usng/services/qml/UsngToolPanel.qml" line="133" />
            <source>Invalid GPS or USNG code</source>
            <translation>无效的 GPS 或 USNG 代码</translation>
        </message>
    </context>
    <context>
        <name>Zonation</name>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="39" />
            <source>At least %1 zones are needed.</source>
            <translation>至少需要 %1 个分区。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="41" />
            <source>At most %1 zones can be made.</source>
            <translation>最多可创建 %1 个分区。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="52" />
            <source>The zones could not be computed from this layer.</source>
            <translation>无法根据此图层计算分区。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="54" />
            <source>The computation was cancelled.</source>
            <translation>计算已取消。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="77" />
            <source>Zonation</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="83" />
            <source>Source layer</source>
            <translation>源图层</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="99" />
            <source>The project has no single-band layer to make zones from.</source>
            <translation>项目中没有可用于创建分区的单波段图层。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="102" />
            <source>Quality level</source>
            <translation>质量等级</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="111" />
            <source>Number of classes</source>
            <translation>类别数</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="141" />
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/Zonation.qml" line="151" />
            <source>Apply</source>
            <translation>应用</translation>
        </message>
    </context>
    <context>
        <name>ZonationBackend</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>Normal</source>
            <translation>普通</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="256" />
            <source>High</source>
            <translation>高</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="382" />
            <source>Zonation</source>
            <translation>分区</translation>
        </message>
    </context>
    <context>
        <name>ZonationLayerItem</name>
        <message>
            <location filename="../../../zonation/entities/ZonationLayerItem.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>正在绘制分区…</translation>
        </message>
    </context>
    <context>
        <name>ZoneTable</name>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="36" />
            <source>Zone</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="37" />
            <source>Index</source>
            <translation>指数</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="38" />
            <source>Area [%1]</source>
            <translation>面积 [%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="39" />
            <source>Rate [units/%1]</source>
            <translation>施用量 [单位/%1]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="40" />
            <source>Amount [units]</source>
            <translation>用量 [单位]</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="91" />
            <source>The rate could not be saved; the zone keeps its stored rate.</source>
            <translation>无法保存施用量；该分区保留已存储的施用量。</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/qml/ZoneTable.qml" line="110" />
            <source>Total amount: %1 units</source>
            <translation>总量：%1 单位</translation>
        </message>
    </context>
    <context>
        <name>application::exports::BoundariesController</name>
        <message>
            <location filename="../../../export/controllers/BoundariesController.cpp" line="118" />
            <source>No boundary or obstacle with a shape is checked.</source>
            <translation>未勾选任何带形状的边界或障碍物。</translation>
        </message>
    </context>
    <context>
        <name>application::exports::CsvController</name>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="123" />
            <location filename="../../../export/controllers/CsvController.cpp" line="135" />
            <source>"%1" could not be written: %2</source>
            <translation>无法写入“%1”：%2</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="215" />
            <source>An export is running; wait until it has ended.</source>
            <translation>正在导出；请等待导出结束。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="219" />
            <source>"%1" cannot separate decimals; choose "." or ",".</source>
            <translation>“%1”不能用作小数分隔符；请选择“.”或“,”。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="226" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>“%1”位于地图存储文件夹内；请选择该文件夹以外的文件夹。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="260" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="270" />
            <source>Exporting annotation statistics…</source>
            <translation>正在导出标注统计…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="301" />
            <source>Exporting layer statistics…</source>
            <translation>正在导出图层统计…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/CsvController.cpp" line="318" />
            <source>A layer was removed while its statistics were computed.</source>
            <translation>计算统计信息时图层已被移除。</translation>
        </message>
        <message>
            <source>No layer is ticked; tick the layers whose statistics to export.</source>
            <translation>未勾选任何图层；请勾选要导出统计信息的图层。</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportAnnotationsController</name>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="166" />
            <source>The map has no markers to export.</source>
            <translation>该地图没有可导出的标记。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportAnnotationsController.cpp" line="170" />
            <source>No marker is checked.</source>
            <translation>未勾选任何标记。</translation>
        </message>
    </context>
    <context>
        <name>application::exports::ExportZonationController</name>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="147" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>“%1”位于地图存储文件夹内；请选择该文件夹以外的文件夹。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="195" />
            <source>An export is running; wait until it has ended.</source>
            <translation>正在导出；请等待导出结束。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="210" />
            <source>"%1" cannot be written.</source>
            <translation>无法写入“%1”。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="217" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/ExportZonationController.cpp" line="269" />
            <source>The files could not be moved into "%1".</source>
            <translation>无法将文件移动到“%1”。</translation>
        </message>
    </context>
    <context>
        <name>application::exports::PdfController</name>
        <message>
            <location filename="../../../export/controllers/PdfController.cpp" line="235" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotController</name>
        <message>
            <location filename="../../../export/controllers/SnapshotController.cpp" line="340" />
            <source>about %1</source>
            <translation>约 %1</translation>
        </message>
    </context>
    <context>
        <name>application::exports::SnapshotGenerator</name>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="150" />
            <source>The destination "%1" is not a local file.</source>
            <translation>目标“%1”不是本地文件。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="154" />
            <source>The destination "%1" is not a plain file path.</source>
            <translation>目标“%1”不是普通文件路径。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="161" />
            <source>The layer name "%1" cannot be used as a file name.</source>
            <translation>图层名称“%1”不能用作文件名。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="175" />
            <source>The raster of the layer "%1" is missing.</source>
            <translation>缺少图层“%1”的栅格。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="186" />
            <source>The snapshot region is empty.</source>
            <translation>快照区域为空。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="189" />
            <source>A snapshot of %1 x %2 pixels cannot be made.</source>
            <translation>无法创建 %1 × %2 像素的快照。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="193" />
            <source>No layer is selected for the snapshot.</source>
            <translation>未选择用于快照的图层。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="200" />
            <source>A snapshot of %1 x %2 pixels needs %3 of memory, but only %4 is free.</source>
            <translation>%1 × %2 像素的快照需要 %3 内存，但只有 %4 可用。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="276" />
            <source>No project is open.</source>
            <translation>没有打开的项目。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="301" />
            <source>The zones of the layer could not be drawn.</source>
            <translation>无法绘制图层的分区。</translation>
        </message>
        <message>
            <location filename="../../../export/services/SnapshotGenerator.cpp" line="340" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
    </context>
    <context>
        <name>application::exports::vectorExport</name>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="22" />
            <source>No file was chosen.</source>
            <translation>未选择文件。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="23" />
            <source>The file name holds a NUL character.</source>
            <translation>文件名包含 NUL 字符。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="24" />
            <source>"%1" is a folder.</source>
            <translation>“%1”是文件夹。</translation>
        </message>
        <message>
            <location filename="../../../export/controllers/VectorExportTarget.cpp" line="26" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>“%1”位于地图存储文件夹内；请选择该文件夹以外的文件夹。</translation>
        </message>
    </context>
    <context>
        <name>core::services::TrimLayersService</name>
        <message>
            <location filename="../../../core/services/trim/TrimLayersService.cpp" line="229" />
            <source>Trimming…</source>
            <translation>正在裁剪…</translation>
        </message>
    </context>
    <context>
        <name>exportLayersPdf</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="87" />
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="90" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="76" />
            <source>Mean height</source>
            <translation>平均高度</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="93" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="80" />
            <source>Mean height (visible)</source>
            <translation>平均高度（可见范围）</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="102" />
            <source>Index value</source>
            <translation>指数值</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="105" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="85" />
            <source>Mean index</source>
            <translation>平均指数</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="108" />
            <location filename="../../../export/pdf/LayerTables.cpp" line="89" />
            <source>Mean index (visible)</source>
            <translation>平均指数（可见范围）</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="162" />
            <source>Attachment to %1</source>
            <translation>%1 的附件</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="169" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="82" />
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="179" />
            <source>US National Grid Reference</source>
            <translation>US National Grid 坐标</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="281" />
            <source>Markers</source>
            <translation>标记</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="285" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="223" />
            <source>Annotations</source>
            <translation>标注</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="72" />
            <source>Layer details</source>
            <translation>图层详情</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="76" />
            <source>Acquisition</source>
            <translation>采集</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="77" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="110" />
            <source>Center</source>
            <translation>中心</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="79" />
            <location filename="../../../export/pdf/LayerPages.cpp" line="145" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="72" />
            <location filename="../../../export/pdf/ReportValues.cpp" line="76" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="95" />
            <location filename="../../../export/pdf/SummaryPages.cpp" line="111" />
            <source>Area</source>
            <translation>面积</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="83" />
            <source>GSD</source>
            <translation>GSD</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="87" />
            <source>Bands</source>
            <translation>波段</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="109" />
            <source>Elevation</source>
            <translation>高程</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="110" />
            <source>Histogram and Legend</source>
            <translation>直方图和图例</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="139" />
            <source>units</source>
            <translation>单位</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="141" />
            <source>Prescription table</source>
            <translation>处方表</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="143" />
            <source>Zone</source>
            <translation>分区</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="144" />
            <source>Average value</source>
            <translation>平均值</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="146" />
            <source>Rate</source>
            <translation>施用量</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="148" />
            <source>Amount</source>
            <translation>用量</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="156" />
            <source>Total</source>
            <translation>合计</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="180" />
            <source>Created from %1</source>
            <translation>创建自 %1</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerPages.cpp" line="182" />
            <source>Zonation and prescription</source>
            <translation>分区和处方</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="78" />
            <source>Height SD</source>
            <translation>高度标准差</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="82" />
            <source>Height SD (visible)</source>
            <translation>高度标准差（可见范围）</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="87" />
            <source>Index SD</source>
            <translation>指数标准差</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="91" />
            <source>Index SD (visible)</source>
            <translation>指数标准差（可见范围）</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="108" />
            <source>Histogram equalization</source>
            <translation>直方图均衡化</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="113" />
            <source>Selected minimum value</source>
            <translation>所选最小值</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="115" />
            <source>Selected maximum value</source>
            <translation>所选最大值</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="119" />
            <source>Values out of range</source>
            <translation>值超出范围</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="64" />
            <source>Point</source>
            <translation>点</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/ReportValues.cpp" line="68" />
            <source>Line</source>
            <translation>线</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="42" />
            <source>Information not available</source>
            <translation>无可用信息</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="83" />
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="84" />
            <source>Position, length or area</source>
            <translation>位置、长度或面积</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="85" />
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="86" />
            <source>Attachm.</source>
            <translation>附件</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="87" />
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="94" />
            <source>Area annotations</source>
            <translation>区域标注</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="108" />
            <source>Layer name</source>
            <translation>图层名称</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="109" />
            <source>Acquisition time</source>
            <translation>采集时间</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="112" />
            <source>Page</source>
            <translation>页面</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="208" />
            <source>All area annotations</source>
            <translation>所有区域标注</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="215" />
            <source>with %n marker(s)</source>
            <translation>含 %n 个标记</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/SummaryPages.cpp" line="216" />
            <source>with %n annotation(s)</source>
            <translation>含 %n 个标注</translation>
        </message>
        <message>
            <location filename="../../../export/pdf/LayerTables.cpp" line="72" />
            <source>Layer area</source>
            <translation>图层面积</translation>
        </message>
    </context>
    <context>
        <name>exportNotices</name>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>Export finished</source>
            <translation>导出完成</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="55" />
            <source>The export was saved in %1.</source>
            <translation>导出已保存到 %1。</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="56" />
            <source>Open folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="60" />
            <source>Cannot open the folder</source>
            <translation>无法打开文件夹</translation>
        </message>
        <message>
            <location filename="../../../export/utils/ExportNotices.cpp" line="61" />
            <source>No application on this computer opens folders. The export is in %1.</source>
            <translation>此计算机上没有可打开文件夹的应用程序。导出位于 %1。</translation>
        </message>
    </context>
    <context>
        <name>fileService</name>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="11" />
            <source>Failed to delete file '%1'.</source>
            <translation>无法删除文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="13" />
            <source>Failed to delete directory '%1'.</source>
            <translation>无法删除文件夹“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="15" />
            <source>Failed to copy directory '%1'.</source>
            <translation>无法复制文件夹“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="17" />
            <source>Failed to copy file '%1'.</source>
            <translation>无法复制文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="19" />
            <source>Failed to copy as file '%1' already exists.</source>
            <translation>复制失败，文件“%1”已存在。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="21" />
            <source>Failed to write file '%1'.</source>
            <translation>无法写入文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="23" />
            <source>Cannot open file '%1'.</source>
            <translation>无法打开文件“%1”。</translation>
        </message>
        <message>
            <location filename="../../../core/services/FileFailure.cpp" line="25" />
            <source>There is no space left on the volume of the folder '%1'.</source>
            <translation>文件夹“%1”所在的卷已没有剩余空间。</translation>
        </message>
    </context>
    <context>
        <name>helpers</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113" />
            <source>Imported</source>
            <translation>已导入</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115" />
            <source>Satellite</source>
            <translation>卫星</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117" />
            <source>Processed</source>
            <translation>已处理</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Visual</source>
            <translation>可见光</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128" />
            <source>Orthomosaic</source>
            <translation>正射影像</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130" />
            <source>Index</source>
            <translation>指数</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Elevation</source>
            <translation>高程</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132" />
            <source>Surface Model</source>
            <translation>表面模型</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148" />
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159" />
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
    </context>
    <context>
        <name>helpers::colormode</name>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="22" />
            <source>Grayscale</source>
            <translation>灰度</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="24" />
            <source>Red-Green</source>
            <translation>红-绿</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="26" />
            <source>Glow</source>
            <translation>辉光</translation>
        </message>
        <message>
            <location filename="../../../core/entities/image/ColorModes.cpp" line="28" />
            <source>Turbo</source>
            <translation>加速</translation>
        </message>
    </context>
    <context>
        <name>helpers::datetime</name>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="92" />
            <source>Information not available</source>
            <translation>无可用信息</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="96" />
            <source>Duration</source>
            <translation>时长</translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="114" />
            <source>%n sec(s)</source>
            <translation>
                <numerusform>%n 秒</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="117" />
            <source>%n hour(s)</source>
            <translation>
                <numerusform>%n 小时</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <location filename="../../../../application/desktop_common/helpers/DateTimeHelpers.cpp" line="121" />
            <source>%n min(s)</source>
            <translation>
                <numerusform>%n 分钟</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>migration::services::BoundaryMigrator</name>
        <message>
            <location filename="../../../migration/services/BoundaryMigrator.cpp" line="196" />
            <source>Migrating…</source>
            <translation>正在迁移…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::CouchbaseToJsonMigrator</name>
        <message>
            <location filename="../../../migration/services/CouchbaseToJsonMigrator.cpp" line="158" />
            <source>Migrating…</source>
            <translation>正在迁移…</translation>
        </message>
    </context>
    <context>
        <name>migration::services::MultiPolygonGeometryMigrator</name>
        <message>
            <location filename="../../../migration/services/MultiPolygonGeometryMigrator.cpp" line="147" />
            <source>Migrating…</source>
            <translation>正在迁移…</translation>
        </message>
    </context>
    <context>
        <name>notificationWindowButtons</name>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17" />
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18" />
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19" />
            <source>Yes to all</source>
            <translation>全部是</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20" />
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="21" />
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>pdf::Formatter</name>
        <message>
            <location filename="../../../export/pdf/AnnotationPages.cpp" line="63" />
            <source>SD</source>
            <translation>标准差</translation>
        </message>
    </context>
    <context>
        <name>privateScope</name>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="64" />
            <source>Unnamed map %1</source>
            <translation>未命名地图 %1</translation>
        </message>
        <message>
            <location filename="../../../../application/desktop_common/services/ApplicationProjectsService.cpp" line="65" />
            <source>Unnamed project %1</source>
            <translation>未命名项目 %1</translation>
        </message>
    </context>
    <context>
        <name>projectExporter</name>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="50" />
            <source>The map's name cannot be used as a folder name.</source>
            <translation>地图名称不能用作文件夹名。</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="52" />
            <source>"%1" lies in the map storage folder; choose a folder outside it.</source>
            <translation>“%1”位于地图存储文件夹内；请选择该文件夹以外的文件夹。</translation>
        </message>
        <message>
            <location filename="../../../export/ProjectExporter.cpp" line="219" />
            <source>Exporting…</source>
            <translation>正在导出…</translation>
        </message>
    </context>
    <context>
        <name>projectService</name>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="122" />
            <source>Loading map…</source>
            <translation>正在加载地图…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectLoader.cpp" line="123" />
            <source>Loading project…</source>
            <translation>正在加载项目…</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="137" />
            <source>Recovered map %1</source>
            <translation>恢复的地图 %1</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="153" />
            <source>Its unreadable files were moved aside, unchanged: %1.</source>
            <translation>其无法读取的文件已原样移到别处：%1。</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="158" />
            <source>Maps made again from their layers: %1; their names, descriptions and boundaries are lost.</source>
            <translation>根据图层重新生成的地图：%1；其名称、描述和边界已丢失。</translation>
        </message>
        <message>
            <location filename="../../../core/services/project/ProjectRecovery.cpp" line="165" />
            <source>Not every map made again could be stored.</source>
            <translation>并非所有重新生成的地图都能保存。</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ExportLayersController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ExportLayersController.cpp" line="205" />
            <source>Another export is still running. Wait until it has finished or cancel it.</source>
            <translation>另一个导出仍在进行。请等待其完成或取消它。</translation>
        </message>
    </context>
    <context>
        <name>quillon::controllers::ImportImagesController</name>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="76" />
            <source>TIFF image</source>
            <translation>TIFF 图像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="78" />
            <source>JPEG images</source>
            <translation>JPEG 图像</translation>
        </message>
        <message>
            <location filename="../../../../presentation/VelmoraQuillon/controllers/ImportImagesController.cpp" line="84" />
            <source>Allowed images</source>
            <translation>允许的图像</translation>
        </message>
    </context>
    <context>
        <name>style::annotation::Annotation</name>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48" />
            <source>Yellow</source>
            <translation>黄色</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49" />
            <source>Blue</source>
            <translation>蓝色</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50" />
            <source>Purple</source>
            <translation>紫色</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51" />
            <source>Red</source>
            <translation>红色</translation>
        </message>
        <message>
            <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52" />
            <source>Orange</source>
            <translation>橙色</translation>
        </message>
    </context>
    <context>
        <name>zonationBackendInternal</name>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="151" />
            <source>Computing Zonation…</source>
            <translation>正在计算分区…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="192" />
            <source>Rendering Zonation…</source>
            <translation>正在渲染分区…</translation>
        </message>
        <message>
            <location filename="../../../zonation/services/ZonationBackend.cpp" line="233" />
            <source>Reading image…</source>
            <translation>正在读取图像…</translation>
        </message>
    </context>
</TS>
