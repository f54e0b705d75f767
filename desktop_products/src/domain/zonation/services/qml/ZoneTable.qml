// The zones of a zone layer: colour, average index value, area, the rate the
// user types (per hectare or per acre, as the user's units say) and the
// amount that follows, with the layer's total amount.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

ColumnLayout {
    id: table

    // A ZonationLayerItem.
    property QtObject zoneLayer: null
    // The MeasurementSystemHelper, for the user's units.
    property QtObject measurementSystem: null
    readonly property var zones: zoneLayer ? zoneLayer.zones : []

    objectName: "zoneTable"
    spacing: 4

    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: 8
        rowSpacing: 4

        Label { text: qsTr("Zone"); font.bold: true }
        Label { text: qsTr("Index"); font.bold: true }
        Label { text: qsTr("Area"); font.bold: true }
        Label { text: qsTr("Rate"); font.bold: true }
        Label { text: qsTr("Amount"); font.bold: true }

        Repeater {
            model: table.zones
            delegate: Rectangle {
                Layout.row: index + 1
                Layout.column: 0
                width: 14
                height: 14
                radius: 3
                color: modelData.color
            }
        }
        Repeater {
            model: table.zones
            delegate: Label {
                Layout.row: index + 1
                Layout.column: 1
                text: modelData.avgValueAsString
            }
        }
        Repeater {
            model: table.zones
            delegate: Label {
                objectName: "zoneArea" + index
                Layout.row: index + 1
                Layout.column: 2
                text: table.measurementSystem ? table.measurementSystem.areaToString(modelData.area, modelData.precision)
                                              : modelData.area.toFixed(0) + " m²"
            }
        }
        Repeater {
            model: table.zones
            delegate: TextField {
                objectName: "zoneRate" + index
                Layout.row: index + 1
                Layout.column: 3
                Layout.preferredWidth: 80
                selectByMouse: true
                validator: DoubleValidator { bottom: 0; decimals: 3; notation: DoubleValidator.StandardNotation }
                text: table.measurementSystem
                      ? Number(table.measurementSystem.ratePerArea(modelData.rate, modelData.precision)).toLocaleString(Qt.locale(), "f", 3)
                      : ""
                onEditingFinished: {
                    if (!acceptableInput || !table.measurementSystem || !table.zoneLayer)
                        return
                    const perArea = Number.fromLocaleString(Qt.locale(), text)
                    table.zoneLayer.setZoneRate(index, table.measurementSystem.rateToUnitsPerArea(perArea))
                }
            }
        }
        Repeater {
            model: table.zones
            delegate: Label {
                objectName: "zoneAmount" + index
                Layout.row: index + 1
                Layout.column: 4
                text: modelData.amountAsString
            }
        }
    }

    Label {
        objectName: "zonesTotalAmount"
        text: table.zoneLayer ? qsTr("Total amount: %1").arg(table.zoneLayer.totalAmountAsString) : ""
    }
}
