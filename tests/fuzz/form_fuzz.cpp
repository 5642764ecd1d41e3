// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logic/frm_velmora.h"
#include "services/box_length.h"
#include "services/key_codes.h"
#include "services/number_text.h"
#include "tests/recording_services.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using velmora::FormatNumber;
using velmora::frmVelmora;
using velmora::kBackspace;
using velmora::kDecimalPoint;
using velmora::kDelete;
using velmora::kDigitNine;
using velmora::kDigitZero;
using velmora::kEscape;
using velmora::ParseNumber;
using velmora::ResultLabel;
using velmora::Text;
using velmora::TextBox;
using velmora::WorkingValues;
using velmora::test::RecordingServices;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr char kReminderTitle[] = "Numbers Only, Please.";
constexpr char kSecondPointTitle[] = "Only One Decimal Point, Please.";

// Codes a user can type, with the interesting ones (digits, point, backspace) weighted up.
constexpr std::array<std::int16_t, 32> kKeys = {
    '0', '1',        '2',        '3', '4', '5', '6',     '7', '8', '9', '.',
    '.', kBackspace, kBackspace, '-', '+', 'e', 'E',     ',', ' ', 'x', 3,
    22,  24,         kEscape,    0,   13,  9,   kDelete, 255, 300, -1};

std::string Printable(const Text& text) {
    return RecordingServices::ToUtf8(text);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "form: %s\n", what.c_str());
    std::abort();
}

// What failed is a text, or a function that writes it: a message naming the texts involved is
// only built when its check fails, not at every event.
template <typename What> void Require(bool holds, const What& what) {
    if (holds) {
        return;
    }
    if constexpr (std::is_invocable_v<What>) {
        Fail(what());
    } else {
        Fail(what);
    }
}

bool HoldsInfOrNan(const Text& text) {
    constexpr std::u16string_view kWords[] = {u"inf", u"nan"};
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const std::u16string_view word : kWords) {
            std::size_t k = 0;
            while (k < word.size() && i + k < text.size() && (text[i + k] | 0x20) == word[k]) {
                ++k;
            }
            if (k == word.size()) {
                return true;
            }
        }
    }
    return false;
}

bool SameValues(const WorkingValues& a, const WorkingValues& b) {
    return a.dblStartNumber == b.dblStartNumber && a.dblNthRoot == b.dblNthRoot &&
           a.dblLogWork == b.dblLogWork && a.dblResult == b.dblResult &&
           a.dblCheckNumber == b.dblCheckNumber;
}

// What a calculation on two box texts must show, found without taking a root. A run past the
// limits of a double (or with a negative number under a non-zero index) may end as the program
// sees fit; a root of a positive number is judged by raising it back.
struct Expected {
    bool atLimit = false;
    bool fills = false;
    // A non-zero index and a positive number: whether the labels fill is left to the root's size.
    bool rootOfPositive = false;
    // The root where the rules give it without a calculation: a zero index or a zero number.
    double root = 0;
    double index = 0;
    double start = 0;
};

Expected ExpectCalculation(const Text& indexText, const Text& startText) {
    Expected expected;
    if (indexText.empty() || startText.empty()) {
        return expected;
    }
    const auto index = ParseNumber(indexText);
    const auto start = ParseNumber(startText);
    if (!index || !start) {
        expected.atLimit = true;
        return expected;
    }
    expected.index = *index;
    expected.start = *start;
    if (*index == 0) {
        expected.fills = *start <= 1;
        expected.root = *start == 1 ? 1 : 0;
        return expected;
    }
    if (*start == 0) {
        expected.fills = true;
        return expected;
    }
    if (*start < 0) {
        expected.atLimit = true;
        return expected;
    }
    expected.rootOfPositive = true;
    return expected;
}

// The root raised back to the index gives the number, within what a root found through
// logarithms may be off by: the rounding of the number's logarithm, which grows with its size,
// and the rounding of the root itself, made |index| times larger by the power. Where the power is
// past a double there is nothing to compare.
bool RaisesBackTo(double root, double index, double start) {
    const double power = std::pow(root, index);
    if (!std::isfinite(power)) {
        return true;
    }
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    // At least the size of the number's natural logarithm.
    const double logSize = (std::abs(std::logb(start)) + 1) * std::numbers::ln2;
    const double rootStep = (std::nextafter(root, kInfinity) - root) / root;
    const double allowed =
        std::expm1(logSize * 4 * kEpsilon + std::abs(index) * 8 * rootStep) + 8 * kEpsilon;
    return std::abs(power - start) <= allowed * start + 8 * kSmallest;
}

// The root's power of two is about the number's divided by the index; past 1000 either way the
// root may be too large or too small for a double.
bool RootMayBePastADouble(double index, double start) {
    return std::abs(std::logb(start)) + 1 >= 1000 * std::abs(index);
}

class Session {
public:
    Session() : form_(window_) {}

    void Key(TextBox box, std::int16_t code) {
        const Text before = BoxText(box);
        const Text other = BoxText(Other(box));
        const auto captions = Captions();
        const WorkingValues values = form_.values();
        const int beeps = window_.Beeps();
        const int messages = window_.Messages();
        window_.Forget();

        std::int16_t key = code;
        if (box == TextBox::txtNthRoot) {
            form_.txtNthRoot_KeyPress(key);
        } else {
            form_.txtStartNumber_KeyPress(key);
        }

        for (const std::string& call : window_.Calls()) {
            Require(call == std::string("GetText ") + velmora::Name(box) || call == "Beep" ||
                        call.starts_with("ShowInformation "),
                    [&] { return "the key filter made the call: " + call; });
        }
        Require(BoxText(box) == before && BoxText(Other(box)) == other,
                "the key filter changed a box's text");
        const auto after = Captions();
        Require(after == captions, "the key filter changed a label");
        Require(SameValues(form_.values(), values), "the key filter changed a working value");

        const bool accepted = code == kBackspace || (code >= kDigitZero && code <= kDigitNine) ||
                              (code == kDecimalPoint && before.find(u'.') == Text::npos);
        const int beeped = window_.Beeps() - beeps;
        const int shown = window_.Messages() - messages;
        Require(key == (accepted ? code : 0), [&] {
            return "key " + std::to_string(code) + " came back as " + std::to_string(key);
        });
        if (accepted) {
            Require(beeped == 0 && shown == 0, "an accepted key beeped or showed a message");
        } else if (code == kDecimalPoint) {
            Require(beeped == 0 && shown == 1 && window_.LastTitle() == kSecondPointTitle,
                    "a second point did not show its message alone");
        } else {
            Require(beeped == 1, "a refused key did not beep once");
            ++refused_;
            const bool reminder = refused_ % 3 == 0;
            Require(shown == (reminder ? 1 : 0) &&
                        (!reminder || window_.LastTitle() == kReminderTitle),
                    [&] {
                        return "refused key " + std::to_string(refused_) + " got " +
                               std::to_string(shown) + " messages";
                    });
        }

        if (key != 0) {
            Text text = before;
            if (key == kBackspace) {
                if (!text.empty()) {
                    text.pop_back();
                }
            } else {
                text.push_back(static_cast<char16_t>(key));
            }
            window_.SetText(box, text);
        }
        CheckInvariants(after);
    }

    // Pastes at the end of the box's text, where the caret stands after typing; as in the window,
    // a paste that would take the box past its limit is refused whole.
    void Paste(TextBox box, const Text& text) {
        const Text before = BoxText(box);
        if (before.size() + text.size() <= velmora::kBoxLengthLimit) {
            window_.SetText(box, before + text);
        }
        CheckInvariants();
    }

    void Calculate() {
        const Text indexText = BoxText(TextBox::txtNthRoot);
        const Text startText = BoxText(TextBox::txtStartNumber);
        const Expected expected = ExpectCalculation(indexText, startText);
        window_.Forget();

        form_.cmdCalculate_Click();

        filled_ = false;
        const std::string_view sameNumber = "SetCaption lblSameNumber ";
        for (const std::string& call : window_.Calls()) {
            if (call.starts_with(sameNumber)) {
                filled_ = call.size() > sameNumber.size();
            }
        }
        Require(BoxText(TextBox::txtNthRoot) == indexText &&
                    BoxText(TextBox::txtStartNumber) == startText,
                "the calculation changed a box's text");
        const auto texts = [&] {
            return " (index \"" + Printable(indexText) + "\", number \"" + Printable(startText) +
                   "\")";
        };
        if (expected.rootOfPositive) {
            const double root = form_.values().dblResult;
            if (filled_) {
                Require(std::isfinite(root) && root > 0,
                        [&] { return "the root shown is not a positive number" + texts(); });
                Require(RaisesBackTo(root, expected.index, expected.start), [&] {
                    return "the root " + Printable(Caption(ResultLabel::lblResult)) +
                           " raised back to the index is not the number" + texts();
                });
            } else {
                Require(RootMayBePastADouble(expected.index, expected.start),
                        [&] { return "no root shown for a root well inside a double" + texts(); });
            }
        } else if (!expected.atLimit) {
            Require(filled_ == expected.fills, [&] {
                return std::string(filled_ ? "filled" : "did not fill") + " the labels" + texts();
            });
        }
        rootKnown_ = filled_ && !expected.atLimit;
        if (rootKnown_) {
            // A positive number's root is judged above by raising it back, not by a copy of its
            // formula.
            root_ = expected.rootOfPositive ? form_.values().dblResult : expected.root;
            index_ = expected.index;
            Require(Caption(ResultLabel::lblResult) == FormatNumber(root_), [&] {
                return "lblResult shows " + Printable(Caption(ResultLabel::lblResult)) + texts();
            });
            Require(form_.values().dblResult == root_ && form_.values().dblNthRoot == index_, [&] {
                return "the working values differ from the shown calculation" + texts();
            });
        }
        if (filled_) {
            filledIndex_ = indexText;
        } else {
            Require(form_.values().dblResult == 0,
                    [&] { return "a run without a result left a root" + texts(); });
        }
        Require(Caption(ResultLabel::lblCheckNumber).empty(),
                [&] { return "the calculation left lblCheckNumber filled" + texts(); });
        CheckInvariants();
    }

    void Proof() {
        const Text indexText = BoxText(TextBox::txtNthRoot);
        const Text startText = BoxText(TextBox::txtStartNumber);
        const auto captions = Captions();

        form_.cmdProof_Click();

        Require(BoxText(TextBox::txtNthRoot) == indexText &&
                    BoxText(TextBox::txtStartNumber) == startText,
                "the proof changed a box's text");
        const auto after = Captions();
        Require(after[0] == captions[0] && after[1] == captions[1] && after[2] == captions[2],
                "the proof changed the root or the index row");
        const Text& check = after[3];
        if (!filled_) {
            Require(check == captions[3], "the proof filled lblCheckNumber without a result");
        } else if (rootKnown_) {
            const double power = std::pow(root_, index_);
            if (std::isfinite(power)) {
                Require(check == FormatNumber(power),
                        [&] { return "lblCheckNumber shows " + Printable(check); });
            } else {
                Require(!check.empty(), "the proof of a power past a double shows nothing");
            }
        }
        CheckInvariants(after);
    }

    void Clear() {
        form_.cmdClear_Click();
        filled_ = false;
        rootKnown_ = false;
        Require(BoxText(TextBox::txtNthRoot).empty() && BoxText(TextBox::txtStartNumber).empty(),
                "Clear left text in a box");
        Require(SameValues(form_.values(), WorkingValues{}), "Clear left a working value");
        Require(Caption(ResultLabel::lblCheckNumber).empty(), "Clear left lblCheckNumber filled");
        CheckInvariants();
    }

private:
    static TextBox Other(TextBox box) {
        return box == TextBox::txtNthRoot ? TextBox::txtStartNumber : TextBox::txtNthRoot;
    }

    // Reads a box or a label as the harness does; the log is looked at only between Forget() and
    // the checks.
    Text BoxText(TextBox box) { return window_.GetText(box); }
    Text Caption(ResultLabel label) const { return window_.GetCaption(label); }

    // Compared as the form's own texts: converting labels for every event would cost more than
    // the form's work.
    std::array<Text, 4> Captions() const {
        return {Caption(ResultLabel::lblResult), Caption(ResultLabel::lblSameNumber),
                Caption(ResultLabel::lblNPower), Caption(ResultLabel::lblCheckNumber)};
    }

    void CheckInvariants() { CheckInvariants(Captions()); }

    // With the labels as just read.
    void CheckInvariants(const std::array<Text, 4>& captions) {
        const Text& result = captions[0];
        const Text& same = captions[1];
        const Text& power = captions[2];
        const Text& check = captions[3];
        Require((result.empty() && same.empty() && power.empty()) ||
                    (!result.empty() && !same.empty() && !power.empty()),
                "lblResult, lblSameNumber and lblNPower are neither all empty nor all filled");
        Require(same.empty() == !filled_, [&] {
            return std::string("lblSameNumber is ") + (same.empty() ? "empty" : "filled") +
                   " against the last calculation";
        });
        Require(form_.badKeyCount() >= 0 && form_.badKeyCount() <= 2 &&
                    form_.badKeyCount() == refused_ % 3,
                [&] {
                    return "intBadKeyCount is " + std::to_string(form_.badKeyCount()) + " after " +
                           std::to_string(refused_) + " refused keys";
                });
        for (const Text* shown : {&result, &same, &check}) {
            Require(!HoldsInfOrNan(*shown), [&] { return "a label shows " + Printable(*shown); });
        }
        Require(check.empty() || filled_, "lblCheckNumber is filled without a result");
        if (filled_) {
            Require(result == same, "lblResult and lblSameNumber differ");
            Require(result == FormatNumber(form_.values().dblResult),
                    [&] { return "lblResult does not show the root: " + Printable(result); });
            Require(power == filledIndex_, "lblNPower is not the index text");
        }
    }

    RecordingServices window_;
    frmVelmora form_;
    int refused_ = 0;
    bool filled_ = false;
    bool rootKnown_ = false;
    double root_ = 0;
    double index_ = 0;
    Text filledIndex_;
};

// One byte per event: the high three bits choose it, the low five carry its argument.
class Events {
public:
    Events(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool More() const { return pos_ < size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // Bytes from 0x80 stand for the full-width forms, digits and point among them.
    char16_t Char() {
        const std::uint8_t byte = Byte();
        return byte < 0x80 ? byte : static_cast<char16_t>(0xFF00 + (byte & 0x7F));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

TextBox BoxOf(std::uint8_t argument) {
    return argument & 1 ? TextBox::txtStartNumber : TextBox::txtNthRoot;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Session session;
    Events events(data, size);
    while (events.More()) {
        const std::uint8_t byte = events.Byte();
        const std::uint8_t argument = byte & 0x1F;
        switch (byte >> 5) {
        case 0:
            session.Key(TextBox::txtNthRoot, kKeys[argument]);
            break;
        case 1:
            session.Key(TextBox::txtStartNumber, kKeys[argument]);
            break;
        case 2: {
            const auto low = events.Byte();
            session.Key(BoxOf(argument), static_cast<std::int16_t>(low | events.Byte() << 8));
            break;
        }
        case 3: {
            Text text;
            for (int i = 0; i < argument >> 1; ++i) {
                text.push_back(events.Char());
            }
            session.Paste(BoxOf(argument), text);
            break;
        }
        case 4: {
            // A run of up to 512 of one character, for numbers far past the range of a double.
            const char16_t c = events.Char();
            const std::size_t count = (events.Byte() + 1u) * 2u;
            session.Paste(BoxOf(argument), Text(count, c));
            break;
        }
        case 5:
            session.Calculate();
            break;
        case 6:
            session.Proof();
            break;
        default:
            session.Clear();
            break;
        }
    }
    return 0;
}
