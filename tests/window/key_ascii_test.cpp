// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/key_codes.h"
#include "window/key_ascii.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

// Each row is one key event, built from its key, modifiers and text, with the code KeyAsciiOf must
// give for it. std::nullopt means no code at all, as for a dead key, navigation keys, Return, Tab
// and Delete. A value, even a refused one, means the event does get a code.
struct KeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<std::int16_t> code;
};

// The cast wraps a unit above 0x7FFF to a negative value, so 0xFFFD becomes -3 and 0xFF13 becomes
// -237, the same std::int16_t the table's code field holds.
std::int16_t Code(char16_t unit) {
    return static_cast<std::int16_t>(unit);
}

// These rows pin the choices that do not follow from the text alone. The keypad's decimal key
// gives kDecimalPoint even when it types a comma, while a plain comma gives 44. Ctrl with a letter
// gives that letter's control code from the key, so Ctrl+X typing "x" still gives 24 and Ctrl+V
// with no text gives 22. Ctrl+Alt is taken as AltGr and gives what it types, so Ctrl+Alt+[ gives
// kEscape where plain Ctrl+[ is refused. Alt, Meta, Ctrl on a digit or keypad key, two characters,
// or one beyond U+FFFF all give Code(0xFFFD).
const KeyCase kCases[] = {
    {"a digit", Qt::Key_7, Qt::NoModifier, "7", 55},
    {"the point", Qt::Key_Period, Qt::NoModifier, ".", kDecimalPoint},
    {"the keypad's decimal key typing a point", Qt::Key_Period, Qt::KeypadModifier, ".",
     kDecimalPoint},
    {"the keypad's decimal key typing a comma", Qt::Key_Comma, Qt::KeypadModifier, ",",
     kDecimalPoint},
    {"a comma", Qt::Key_Comma, Qt::NoModifier, ",", 44},
    {"a keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", 55},
    {"a letter", Qt::Key_A, Qt::NoModifier, "a", 97},
    {"a capital", Qt::Key_A, Qt::ShiftModifier, "A", 65},
    {"space", Qt::Key_Space, Qt::NoModifier, " ", 32},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", kBackspace},
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, "", kDelete},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", kEscape},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01", 1},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03", 3},
    {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, "\b", kBackspace},
    {"Ctrl+V without text", Qt::Key_V, Qt::ControlModifier, "", 22},
    {"Ctrl+Shift+V", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "\x16", 22},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "x", 24},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", 26},
    {"AltGr typing @ as Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", 64},
    {"AltGr typing ² as X11 sends it", Qt::Key_twosuperior, Qt::GroupSwitchModifier,
     QString(QChar(0xB2)), 0xB2},
    {"Ctrl with Alt taken as AltGr", Qt::Key_BracketLeft, Qt::ControlModifier | Qt::AltModifier,
     "\x1b", kEscape},
    {"Alt with a digit", Qt::Key_5, Qt::AltModifier, "5", Code(0xFFFD)},
    {"Meta with a digit", Qt::Key_5, Qt::MetaModifier, "5", Code(0xFFFD)},
    {"Alt with a letter", Qt::Key_A, Qt::AltModifier, "a", Code(0xFFFD)},
    {"Ctrl with the keypad's decimal key", Qt::Key_Period, Qt::ControlModifier | Qt::KeypadModifier,
     ".", Code(0xFFFD)},
    {"Ctrl with the keypad's minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-",
     Code(0xFFFD)},
    {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b", Code(0xFFFD)},
    {"Ctrl+2, whose text is NUL", Qt::Key_2, Qt::ControlModifier, QString(QChar(0)), Code(0xFFFD)},
    {"a zero-width non-joiner", Qt::Key_unknown, Qt::ShiftModifier, QString(QChar(0x200C)), 0x200C},
    {"a full-width digit", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xFF13)), Code(0xFF13)},
    {"an Arabic-Indic digit", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0663)), 0x0663},
    {"a character beyond U+FFFF", Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0001D7D1"),
     Code(0xFFFD)},
    {"two characters in one key", Qt::Key_unknown, Qt::NoModifier, "12", Code(0xFFFD)},
    {"Ctrl with a digit", Qt::Key_1, Qt::ControlModifier, "1", Code(0xFFFD)},
    {"a dead key", Qt::Key_Dead_Circumflex, Qt::NoModifier, "", std::nullopt},
    {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, "\x7f", std::nullopt},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, "", std::nullopt},
    {"Return", Qt::Key_Return, Qt::NoModifier, "\r", std::nullopt},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", std::nullopt},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", std::nullopt},
    {"Left", Qt::Key_Left, Qt::NoModifier, "", std::nullopt},
    {"Home", Qt::Key_Home, Qt::NoModifier, "", std::nullopt},
    {"F1", Qt::Key_F1, Qt::NoModifier, "", std::nullopt},
};

TEST(KeyAsciiOf, GivesEachKeyItsCode) {
    // The bindings follow the field order of KeyCase, and streaming what names the failing row.
    for (const auto& [what, key, modifiers, text, code] : kCases) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        EXPECT_EQ(KeyAsciiOf(event), code) << what;
    }
}

TEST(KeyAsciiOf, NoCharacterButTheDigitsAndThePointGivesTheirCodes) {
    // Every code point from 1 up to 0x2FFFF is tried as the text of an unknown key, so any
    // character that maps onto a digit or the point by some folding shows up here.
    for (char32_t character = 1; character < 0x30000; ++character) {
        // The ten ASCII digits and the point are the only characters allowed those codes. Lone
        // surrogates are skipped because they are no character by themselves.
        if ((character >= '0' && character <= '9') || character == '.' ||
            (character >= 0xD800 && character <= 0xDFFF)) {
            continue;
        }
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                              QString::fromUcs4(&character, 1));
        const auto code = KeyAsciiOf(event);
        // ASSERT stops at the first offender instead of reporting on each of the code points
        // tried, and the hex code point names it.
        ASSERT_FALSE(code &&
                     (*code == kDecimalPoint || (*code >= kDigitZero && *code <= kDigitNine)))
            << "U+" << std::hex << static_cast<unsigned>(character);
    }
}

} // namespace
} // namespace velmora
