// The zones of a zone layer: colour, average index value, area (one unit for
// the column), the rate the user types (per hectare or per acre, as the
// user's units say) and the amount that follows, with the layer's total
// amount; each column's unit in its header. A layer of the project stores
// each typed rate in its data file at once.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

ColumnLayout {
    id: table

    property ZonationLayerItem zoneLayer: null
    // The MeasurementSystemHelper, for the user's units.
    property MeasurementSystemHelper measurementSystem: null
    // True for a layer of the project, false for a preview not yet applied.
    property bool storesRates: false
    property string rateProblem: ""
    readonly property var zones: zoneLayer ? zoneLayer.zones : []
    readonly property var areaTexts: zoneLayer ? zoneLayer.zoneAreaTexts : []

    function rateText(zone) {
        return measurementSystem
                ? Number(measurementSystem.ratePerArea(zone.rate, zone.precision)).toLocaleString(Qt.locale(), "f", 3)
                : ""
    }

    objectName: "zoneTable"
    spacing: 4

    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: 8
        rowSpacing: 4

        // A header wider than the sidebar leaves for its column breaks into
        // lines (in some languages the units' names are long), between words
        // or after a slash, never inside one; the figures below keep their
        // widths.
        component Header: Label {
            id: header
            Layout.fillWidth: true
            Layout.minimumWidth: Math.ceil(widestPiece.advanceWidth)
            Layout.alignment: Qt.AlignLeft | Qt.AlignBottom
            font.bold: true
            wrapMode: Text.Wrap

            TextMetrics {
                id: widestPiece
                font: header.font
                text: header.text.replace(/\//g, "/ ").split(/\s+/).reduce(
                          function(widest, piece) { return piece.length > widest.length ? piece : widest }, "")
            }
        }

        Header { objectName: "zoneNameHeader"; text: qsTr("Zone") }
        Header { objectName: "zoneIndexHeader"; text: qsTr("Index") }
        Header {
            objectName: "zoneAreaHeader"
            text: qsTr("Area [%1]").arg(table.zoneLayer ? table.zoneLayer.areaUnitText : "")
        }
        Header {
            objectName: "zoneRateHeader"
            text: qsTr("Rate [units/%1]").arg(table.measurementSystem ? table.measurementSystem.areaUnitText : "")
        }
        Header { objectName: "zoneAmountHeader"; text: qsTr("Amount [units]") }

        Repeater {
            model: table.zones
            delegate: Rectangle {
                Layout.row: index + 1
                Layout.column: 0
                Layout.minimumWidth: 14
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
                Layout.minimumWidth: implicitWidth
                text: modelData.avgValueAsString
            }
        }
        Repeater {
            model: table.zones
            delegate: Label {
                objectName: "zoneArea" + index
                Layout.row: index + 1
                Layout.column: 2
                Layout.minimumWidth: implicitWidth
                text: table.areaTexts[index] || ""
            }
        }
        Repeater {
            model: table.zones
            delegate: TextField {
                objectName: "zoneRate" + index
                Layout.row: index + 1
                Layout.column: 3
                Layout.minimumWidth: 80
                Layout.preferredWidth: 80
                selectByMouse: true
                validator: DoubleValidator { bottom: 0; decimals: 3; notation: DoubleValidator.StandardNotation }
                // Reached by Tab, the rate shown is replaced by what is typed:
                // keys added to "0.000" would pass its three decimals and be refused.
                onActiveFocusChanged: if (activeFocus) selectAll()
                text: table.rateText(modelData)
                onEditingFinished: {
                    if (!acceptableInput || !table.measurementSystem || !table.zoneLayer)
                        return
                    const perArea = Number.fromLocaleString(Qt.locale(), text)
                    const rate = table.measurementSystem.rateToUnitsPerArea(perArea)
                    if (!table.storesRates) {
                        table.zoneLayer.setZoneRate(index, rate)
                    } else if (table.zoneLayer.setStoredZoneRate(index, rate)) {
                        table.rateProblem = ""
                    } else {
                        table.rateProblem = qsTr("The rate could not be saved; the zone keeps its stored rate.")
                        text = table.rateText(modelData)
                    }
                }
            }
        }
        Repeater {
            model: table.zones
            delegate: Label {
                objectName: "zoneAmount" + index
                Layout.row: index + 1
                Layout.column: 4
                Layout.minimumWidth: implicitWidth
                text: modelData.amountAsString
            }
        }
    }

    Label {
        objectName: "zonesTotalAmount"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: table.zoneLayer ? qsTr("Total amount: %1 units").arg(table.zoneLayer.totalAmountAsString) : ""
    }
    Label {
        objectName: "zoneRateProblem"
        Layout.fillWidth: true
        visible: table.rateProblem !== ""
        text: table.rateProblem
        wrapMode: Text.WordWrap
        color: "#e53935"
    }
}
