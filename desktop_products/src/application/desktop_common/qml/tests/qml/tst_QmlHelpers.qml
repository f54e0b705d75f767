import QtQuick 2.15
import QtTest 1.2
import com.velmora.Backend 1.0

TestCase {
    name: "QmlHelpers"

    function test_names_data() {
        return [
            { tag: "plain", name: "Field 1", all: true, separators: true },
            { tag: "empty", name: "", all: true, separators: true },
            { tag: "full stop", name: "field.v2", all: false, separators: true },
            { tag: "slash", name: "a/b", all: false, separators: false },
            { tag: "backslash", name: "a\\b", all: false, separators: false },
            { tag: "colon", name: "a:b", all: false, separators: true },
            { tag: "dot", name: ".", all: false, separators: false },
            { tag: "dot dot", name: "..", all: false, separators: false },
            { tag: "control", name: "a\u0001b", all: false, separators: false }
        ]
    }

    function test_names(data) {
        compare(Misc.validFileOrFolderName(data.name), data.all)
        compare(Misc.validFileOrFolderName(data.name, Misc.ALL_INVALID_CHARS), data.all)
        compare(Misc.validFileOrFolderName(data.name, Misc.SEPARATOR_ONLY), data.separators)
    }

    function test_nameTexts() {
        compare(Misc.textFieldInvalidChars(), "Invalid characters, /.\\<>:\"|?* not permitted")
        compare(Misc.textFieldInvalidChars(Misc.SEPARATOR_ONLY), "Invalid characters, /\\ not permitted")
        compare(Misc.textFieldDuplicateName(), "Name already exists, please rename")
        compare(Misc.textFieldInvalidName(), "Invalid name")
        compare(Misc.maximumAnnotationTitleChars(), 46)
    }

    function test_emails_data() {
        return [
            { tag: "plain", address: "user@example.com", valid: true },
            { tag: "quoted", address: "\"john doe\"@example.com", valid: true },
            { tag: "address literal", address: "a@[192.168.0.1]", valid: true },
            { tag: "no domain", address: "user@", valid: false },
            { tag: "short top level", address: "user@example.c", valid: false },
            { tag: "blank", address: "user name@example.com", valid: false }
        ]
    }

    // Validators take the pattern as it is handed over.
    function test_emails(data) {
        var validator = Qt.createQmlObject("import QtQuick 2.15; RegExpValidator {}", this)
        validator.regExp = Misc.validEmailRegEx()
        var field = Qt.createQmlObject("import QtQuick 2.15; TextInput {}", this)
        field.validator = validator
        field.text = data.address
        compare(field.acceptableInput, data.valid)
        field.destroy()
        validator.destroy()
    }

    function test_numbers() {
        compare(Misc.formattedDataSize(1536), "1.5 KiB")
        compare(Misc.formattedDataSize(1536, 0), "2 KiB")
        verify(!Misc.almostEquals(0.1 + 0.2, 0.3))
        verify(Misc.almostEquals(0.5, 0.5))
        verify(!Misc.almostEquals(NaN, NaN))
        verify(!Misc.almostEquals(Infinity, Infinity))
    }

    function test_screens() {
        var outside = Misc.availableCurrentScreenSize(-100000, -100000)
        compare(outside.width, -1)
        compare(outside.height, -1)
        var onScreen = Misc.availableCurrentScreenSize(0, 0)
        verify(onScreen.width > 0 && onScreen.height > 0)
        compare(Misc.verticalFrameMargins(null), 0)
    }

    function test_fileGroups() {
        compare(FileExtensionHelper.asString(FileExtensionHelper.TIF_AND_JPG), ".tif .tiff .jpg .jpeg")
        compare(FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.TIF), " (*.tif *.tiff)")
        compare(FileExtensionHelper.defaultSuffix(FileExtensionHelper.JPG), "jpeg")
        compare(FileExtensionHelper.appendDefaultSuffix("file:///data/ortho", FileExtensionHelper.TIF).toString(),
                "file:///data/ortho.tif")
        compare(FileExtensionHelper.appendDefaultSuffix("file:///data/report_pdf", FileExtensionHelper.PDF).toString(),
                "file:///data/report_pdf")
    }

    function test_globalTextFunctions() {
        compare(noTr("Größe"), "Größe")
        compare(spaceNoTr(), " ")
        setup.switchLanguage(2)   // EN_US
        compare(spaceTr(), " ")
        compare(commaWithSpaceTr(), ", ")
        setup.switchLanguage(4)   // JA_JP
        compare(spaceTr(), "")
        compare(commaWithSpaceTr(), "\u3001")
        compare(spaceNoTr(), " ")
        setup.switchLanguage(0)
    }
}
