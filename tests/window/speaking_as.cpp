// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/window/speaking_as.h"

#include <QFile>
#include <QXmlStreamReader>

namespace velmora::test {
namespace {

// The locale variables that SpeakingAs unsets before it applies the given ones, so that a variable
// inherited from the desktop running the tests cannot choose the language.
const char* const kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The text of the element just opened, with the carriage returns the file keeps as <byte/>.
QString ElementText(QXmlStreamReader& xml) {
    // The name is copied because xml.name() describes the current token, which readNext moves on
    // from; reading stops at the first end element with this name.
    const QString element = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element) {
            break;
        }
        // Plain text and the characters coded in <byte/> elements are joined in document order; a
        // value of "x41", for example, loses its first character and reads as hexadecimal 41.
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            // The value is "x" and the code in hexadecimal.
            text +=
                QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        }
    }
    // If the file ends before the closing element, the text gathered up to that point is returned.
    return text;
}

// Enter in a box clicks Calculate, as a user would press it.
std::function<void(Program&)> Calculate(std::u16string index, std::u16string number) {
    // The index and number are copied into the closure because kMessages keeps it after the call
    // returns; both boxes are filled directly, and only then is Return pressed.
    return [index, number](Program& program) {
        program.real.SetText(TextBox::txtNthRoot, index);
        program.real.SetText(TextBox::txtStartNumber, number);
        program.Key(Qt::Key_Return);
    };
}

// Only the pointer is captured, so keys must outlive the closure; every use in kMessages passes a
// string literal.
std::function<void(Program&)> Type(const char* keys) {
    return [keys](Program& program) { program.Type(keys); };
}

// Four hundred nines are far more digits than the largest double has, so reading this text as a
// number overflows.
const std::u16string kPastADouble(400, u'9');

} // namespace

// Unsetting comes first so that a given variable overrides it; the translations are made last, so
// TranslationLanguage reads the environment as set here.
SpeakingAs::SpeakingAs(const Variables& environment) {
    for (const char* name : kLocaleVariables) {
        environment_.Set(name, nullptr);
    }
    for (const auto& [name, value] : environment) {
        environment_.Set(name, value);
    }
    translations_ = std::make_unique<Translations>(TranslationLanguage());
}

// An empty language means English and gives an empty catalogue; a file that cannot be opened also
// gives an empty one.
Catalogue ReadCatalogue(const QString& language) {
    Catalogue catalogue;
    if (language.isEmpty()) {
        return catalogue;
    }
    // For example, "de" reads velmora_de.ts in the build's translations directory.
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/velmora_") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"source") {
            // The source stays remembered until its translation arrives; if the same source
            // appears twice, insert keeps the later translation.
            source = ElementText(xml);
        } else if (xml.name() == u"translation") {
            catalogue.insert(source, ElementText(xml));
        }
    }
    return catalogue;
}

// Prompts and titles are the English source texts, written with the \r\n the catalogue keeps as
// bytes so that they match its keys exactly.
const std::vector<Message> kMessages = {
    {"missing index", "You need to specify to which Nth root you desire an answer.", "Velmora",
     Calculate(u"", u"")},
    {"missing number", "You need to specify the number for which you desire an answer.", "Velmora",
     Calculate(u"3", u"")},
    {"index out of range", "The root index is too large or too small for this calculator.",
     "Velmora", Calculate(kPastADouble, u"8")},
    {"number out of range", "The number is too large or too small for this calculator.", "Velmora",
     Calculate(u"2", kPastADouble)},
    {"negative number", "A negative number has no root that this calculator can show.", "Velmora",
     Calculate(u"3", u"-8")},
    {"answer too large", "The answer is too large for this calculator.", "Velmora",
     Calculate(u".001", u"10")},
    {"answer too small", "The answer is too small for this calculator to tell from zero.",
     "Velmora", Calculate(u".001", u".1")},
    {"infinite answer",
     "By asking for the 0th root, you have asked for an infinite\r\n"
     "answer--which is beyond the capabilities of your computer.",
     "Velmora", Calculate(u"0", u"8")},
    {"zero answer",
     "By asking for the 0th root of a number less than one,\r\n"
     "your answer will be zero.  However, such answer is\r\n"
     "incapable of proof because every number to the\r\n"
     "0th power, including zero, equals 1.",
     "Velmora", Calculate(u"0", u".5")},
    {"second point", "Sorry, two decimal points are not allowed.",
     "Only One Decimal Point, Please.", Type("1..")},
    {"third refused key", "Please enter only numbers in this field.", "Numbers Only, Please.",
     Type("abc")},
};

} // namespace velmora::test
