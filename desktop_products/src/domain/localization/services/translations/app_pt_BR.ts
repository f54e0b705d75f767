<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AttachmentModel</name>
    <message>
        <location filename="../../../core/models/AttachmentModel.cpp" line="37"/>
        <source>Attachment %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalProgressBar</name>
    <message>
        <location filename="../../../core/services/progress/qml/GlobalProgressBar.qml" line="52"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurementSystemHelper</name>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="70"/>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="99"/>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="70"/>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="103"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="72"/>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="79"/>
        <source>ac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="72"/>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="81"/>
        <source>ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="74"/>
        <source>in/px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="74"/>
        <source>cm/px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="83"/>
        <source>ft²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="85"/>
        <source>km²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="87"/>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="95"/>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="97"/>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="101"/>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="105"/>
        <source>mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="278"/>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="355"/>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="359"/>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/units/MeasurementSystemHelper.cpp" line="371"/>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="35"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="39"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="42"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="257"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="268"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="272"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="276"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="280"/>
        <source>Deletion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="36"/>
        <source>Cannot remove map &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="37"/>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="40"/>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="43"/>
        <source>Cannot remove the following map files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="44"/>
        <source>Cannot remove the following project files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="47"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="50"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="63"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="112"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="116"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="144"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="147"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="314"/>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="48"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="51"/>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="52"/>
        <source>The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="53"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="74"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="264"/>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="57"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="130"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="198"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="229"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="233"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="339"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="343"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="346"/>
        <source>Failed to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="58"/>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="60"/>
        <source>Boundary error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="61"/>
        <source>Failed to add a new boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="64"/>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="66"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="70"/>
        <source>Failed to stitch images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="67"/>
        <source>An error occurred while stitching the images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="71"/>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="77"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="190"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="744"/>
        <source>Failed to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="78"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="371"/>
        <source>An error occurred while exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="80"/>
        <source>Failed to trim layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="81"/>
        <source>One or more layers could not be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="83"/>
        <source>Index generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="84"/>
        <source>One or more indices could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="87"/>
        <source>To access this map please download and install the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="90"/>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="94"/>
        <source>Failed to create folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="95"/>
        <source>Could not create required application folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="97"/>
        <source>Interacting with maps will not be possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="98"/>
        <source>Interacting with projects will not be possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="100"/>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="104"/>
        <source>Confirm to cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="105"/>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="108"/>
        <source>Failed to compute zonation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="109"/>
        <source>Zonation for layer &apos;%1&apos; could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="113"/>
        <source>The markers have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="114"/>
        <source>The annotations have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="117"/>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="120"/>
        <source>Map database in folder &apos;%1&apos; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="122"/>
        <source>Project database in folder &apos;%1&apos; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="125"/>
        <source>Satellite download limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="126"/>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="131"/>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="133"/>
        <source>Obstacle error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="134"/>
        <source>Failed to add a new obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="136"/>
        <source>Map database in folder &apos;%1&apos; could not be closed, maps may not open correctly. Please try closing and reopening the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="139"/>
        <source>Project database in folder &apos;%1&apos; could not be closed, projects may not open correctly. Please try closing and reopening the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="145"/>
        <source>The boundaries have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="148"/>
        <source>The obstacles have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="150"/>
        <source>Failed to find folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="151"/>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="155"/>
        <source>Root folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="156"/>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="160"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="168"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="181"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="670"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="735"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="751"/>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="161"/>
        <source>Map &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="164"/>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="169"/>
        <source>Map &apos;%1&apos; already exists and will not be imported, please use the existing map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="172"/>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="176"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="308"/>
        <source>Migration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="177"/>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="182"/>
        <source>Map &apos;%1&apos; had errors while trying to import its content. Please check that the map was not already imported with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="185"/>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="191"/>
        <source>An error occurred while exporting the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="192"/>
        <source>An error occurred while exporting the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="195"/>
        <source>Failed to rename map &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="196"/>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="199"/>
        <source>Failed to save map description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="200"/>
        <source>Failed to save project description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="202"/>
        <source>Failed to add attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="203"/>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="206"/>
        <source>Holes are not supported in Brenmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="207"/>
        <source>The selected annotations contain at least one hole. Holes are currently not supported by Brenmark and will be removed during upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="212"/>
        <source>Cannot load old data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="213"/>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. To access your old data, please uninstall this version of %1 and install version %3. Please contact support if you need to obtain an installer for that version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="219"/>
        <source>Copy and create single polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="220"/>
        <source>Attachments and description text will not be copied when creating single polygons. The original polygon will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="224"/>
        <source>Exceeded recommended image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="225"/>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="230"/>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="234"/>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="237"/>
        <source>Please try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="238"/>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="242"/>
        <source>Log file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="243"/>
        <source>Failed to gather %n log file(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="245"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="440"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="685"/>
        <source>Confirm to discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="246"/>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="250"/>
        <source>Unable to detect sufficient disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="251"/>
        <source>Caution, the selected folder may not have sufficient disk space, data may fail to save unexpectedly. Please check you have sufficient disk space and write permissions or select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="258"/>
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="261"/>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="269"/>
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="273"/>
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="277"/>
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="281"/>
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="284"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="287"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="290"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="293"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="296"/>
        <source>Failed to set project group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="285"/>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="288"/>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="291"/>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="294"/>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="297"/>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="299"/>
        <source>Satellite data import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="300"/>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="304"/>
        <source>Layer creation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="305"/>
        <source>The creation of layers from the days you selected failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="309"/>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="315"/>
        <source>Failed to import images with GPS information as markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="317"/>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="320"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="374"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="429"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="553"/>
        <source>Warning loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="321"/>
        <source>Failed to import one or more images with GPS information as markers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="324"/>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="328"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="459"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="468"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="479"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="486"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="492"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="499"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="512"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="519"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="526"/>
        <source>Low storage space detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="329"/>
        <source>Low storage space detected for creating the temporary files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="331"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="488"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="495"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="502"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="515"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="522"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="529"/>
        <source>It seems that there is only %1 of available space left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="333"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="466"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="475"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="484"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="490"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="497"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="504"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="517"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="524"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="531"/>
        <source>Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="335"/>
        <source>Failed to generate preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="336"/>
        <source>An error occurred while generating the index preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="340"/>
        <source>An error occurred while saving the custom index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="344"/>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="347"/>
        <source>Could not save map &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="348"/>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="350"/>
        <source>Invalid area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="351"/>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="355"/>
        <source>Application already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="356"/>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="360"/>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="361"/>
        <source>An error occurred while uploading to Brenmark. Please try again. If the problem persists, please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="365"/>
        <source>Cancelation not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="366"/>
        <source>The uploaded layers have already begun processing on Brenmark. Please manage your project directly on Brenmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="370"/>
        <source>Failed to export all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="372"/>
        <source>One or more items might be missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="375"/>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="379"/>
        <source>Cannot load map because it is not a %1 map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="380"/>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="383"/>
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="386"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="392"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="402"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="406"/>
        <source>Failed to log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="387"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="393"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="403"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="407"/>
        <source>Could not log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="388"/>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="394"/>
        <source>Please verify your email to confirm your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="397"/>
        <source>Failed to send verification email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="398"/>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="404"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="416"/>
        <source>There was a network issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="408"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="420"/>
        <source>Unable to establish a secure connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="410"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="414"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="418"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="422"/>
        <source>Failed to authenticate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="411"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="415"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="419"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="423"/>
        <source>Could not authenticate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="412"/>
        <source>Invalid e-mail and password combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="425"/>
        <source>Failed to log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="426"/>
        <source>Log out failed. Check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="430"/>
        <source>One or more markers could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="431"/>
        <source>One or more annotations could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="434"/>
        <source>Are you sure you want to cancel the upload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="436"/>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="441"/>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="444"/>
        <source>Confirm to duplicate all area annotations onto boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="446"/>
        <source>Only area annotations can be duplicated. Attachments, descriptions, point and line annotations will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="449"/>
        <source>Are you sure you want to duplicate all area annotations onto the boundaries layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="453"/>
        <source>Some boundaries are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="454"/>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="460"/>
        <source>Importing the orthomosaic needs %1 of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="462"/>
        <source>Importing the GeoTIFF needs %1 of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="464"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="473"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="482"/>
        <source>It seems that there is only %2 of available space left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="469"/>
        <source>Exporting the map needs %1 of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="471"/>
        <source>Exporting the project needs %1 of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="480"/>
        <source>Exporting the GeoTIFFs needs %1 of storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="487"/>
        <source>Low storage space detected for trimming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="493"/>
        <source>Low storage space detected for generating indices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="500"/>
        <source>Low storage space detected for saving custom index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="506"/>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="508"/>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="513"/>
        <source>Low storage space detected for image processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="520"/>
        <source>Low storage space detected for overviews generation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="527"/>
        <source>Low storage space detected for rendering the zonation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="533"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="547"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="731"/>
        <source>Failed to generate overviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="534"/>
        <source>Overviews could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="535"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="549"/>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="538"/>
        <source>Did you run out of disk space?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="540"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="576"/>
        <source>Hole removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="541"/>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="548"/>
        <source>Generating the overviews was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="554"/>
        <source>MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or LineString in every MultiPolygon or MultiLineString was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="559"/>
        <source>Missing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="560"/>
        <source>The selected item has missing data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="561"/>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="565"/>
        <source>Unsupported attachment type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="566"/>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="569"/>
        <source>Please choose a weather condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="570"/>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="573"/>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="577"/>
        <source>At least one hole was removed when creating the obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="580"/>
        <source>Graphics configuration not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="581"/>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="586"/>
        <source>Are you sure you want to discard this unsaved map?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="588"/>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="591"/>
        <source>Confirm to discard boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="592"/>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="595"/>
        <source>Are you sure you want to delete map &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="596"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="617"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="629"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="643"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="646"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="651"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="656"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="661"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="666"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="677"/>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="598"/>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please select a different layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="602"/>
        <source>Confirm to discard obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="603"/>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="606"/>
        <source>Confirm to cancel processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="607"/>
        <source>Are you sure you want to cancel processing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="610"/>
        <source>Confirm to delete layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="611"/>
        <source>Deleting layers cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="612"/>
        <source>Are you sure you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="614"/>
        <source>Confirm to delete boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="615"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="627"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="641"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="675"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="680"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="725"/>
        <source>This action is permanent and cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="619"/>
        <source>Importing map &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="620"/>
        <source>Importing project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="621"/>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="626"/>
        <source>Confirm to delete obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="631"/>
        <source>Map &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="635"/>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue with export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="640"/>
        <source>Confirm to delete index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="645"/>
        <source>Confirm to delete crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="647"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="652"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="657"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="662"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="667"/>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="650"/>
        <source>Confirm to delete crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="655"/>
        <source>Confirm to delete farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="660"/>
        <source>Confirm to delete client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="665"/>
        <source>Confirm to delete organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="671"/>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="679"/>
        <source>Confirm to delete attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="682"/>
        <source>Are you sure you want to delete this attachment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="686"/>
        <source>Are you sure you want to discard the changes for this marker?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="688"/>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="692"/>
        <source>Revert change of area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="693"/>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="696"/>
        <source>Revert change of line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="697"/>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="700"/>
        <source>Revert point position?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="701"/>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="705"/>
        <source>Are you sure you want to discard this unsaved marker?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="707"/>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="710"/>
        <source>Maps created with this account will only be accessible with these credentials. If you log in with another account, you will not see these maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="714"/>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="719"/>
        <source>Trimming not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="720"/>
        <source>This boundary does not intersect with any layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="723"/>
        <source>Confirm to delete all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="727"/>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="732"/>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="736"/>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="739"/>
        <source>Confirm to overwrite files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="740"/>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="745"/>
        <source>An error occurred while exporting. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="747"/>
        <source>Confirm to remove image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="748"/>
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="752"/>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="756"/>
        <source>Radiometric correction type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="757"/>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="762"/>
        <source>Data migration has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="763"/>
        <source>The migration of your data has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="813"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="816"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="824"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="842"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="814"/>
        <source>Download now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="817"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="820"/>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="819"/>
        <source>Back to selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="823"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="844"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="826"/>
        <source>Resend Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="827"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="837"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="845"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="829"/>
        <source>Yes, cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="830"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="832"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="847"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="833"/>
        <source>Yes, duplicate all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="836"/>
        <source>Apply without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="839"/>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="840"/>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="843"/>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="848"/>
        <source>Yes, delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="851"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="853"/>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="855"/>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/detail/NotificationCatalogue.cpp" line="857"/>
        <source>Contact support for help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="140"/>
        <source>Map created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="141"/>
        <source>Project created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="142"/>
        <source>Map storage error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="143"/>
        <source>Project storage error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="144"/>
        <source>Failed to rename map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="145"/>
        <source>Failed to rename project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="146"/>
        <source>Failed to load map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="147"/>
        <source>Failed to load project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="148"/>
        <source>Confirm to discard map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="149"/>
        <source>Confirm to discard project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="150"/>
        <source>Confirm to delete map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="151"/>
        <source>Confirm to delete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="152"/>
        <source>Confirm to import map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="153"/>
        <source>Confirm to import project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="154"/>
        <source>Confirm to export map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="155"/>
        <source>Confirm to export project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="156"/>
        <source>Confirm to delete marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="157"/>
        <source>Confirm to delete annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="158"/>
        <source>Confirm to discard marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="159"/>
        <source>Confirm to discard annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="160"/>
        <source>Maps and account notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationservice/NotificationService.cpp" line="161"/>
        <source>Projects and account notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <location filename="../../../core/services/notificationwindow/qml/NotificationWindow.qml" line="152"/>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Probe</name>
    <message>
        <location filename="../tests/LocalizationServiceTest.cpp" line="204"/>
        <location filename="../tests/LocalizationServiceTest.cpp" line="214"/>
        <location filename="../tests/LocalizationServiceTest.cpp" line="222"/>
        <source>Hello</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <location filename="../../../core/services/progress/ProgressBackend.cpp" line="41"/>
        <source>%1 | %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42"/>
        <source>%1 | %2% (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/progress/ProgressBackend.cpp" line="42"/>
        <source>about %1 remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="116"/>
        <source>Name already exists, please rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="119"/>
        <source>Invalid characters, %1 not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/qml/QmlMisc.cpp" line="122"/>
        <source>Invalid name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <location filename="../../../core/services/statusmessage/StatusMessageService.cpp" line="43"/>
        <source>Area is too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/statusmessage/StatusMessageService.cpp" line="46"/>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/statusmessage/StatusMessageService.cpp" line="53"/>
        <source>Dimensions are too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/statusmessage/StatusMessageService.cpp" line="56"/>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="11"/>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="13"/>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="15"/>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="17"/>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="19"/>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="21"/>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/FileFailure.cpp" line="23"/>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="113"/>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="115"/>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="117"/>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128"/>
        <source>Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="128"/>
        <source>Orthomosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="130"/>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132"/>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="132"/>
        <source>Surface Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="148"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../application/desktop_common/helpers/Helpers.cpp" line="159"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="17"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="18"/>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="19"/>
        <source>Yes to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="20"/>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../core/services/notificationwindow/NotificationWindowButton.cpp" line="21"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <location filename="../../../../../UiToolkit/theme/Style.cpp" line="48"/>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../../UiToolkit/theme/Style.cpp" line="49"/>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../../UiToolkit/theme/Style.cpp" line="50"/>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../../UiToolkit/theme/Style.cpp" line="51"/>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../../../UiToolkit/theme/Style.cpp" line="52"/>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
