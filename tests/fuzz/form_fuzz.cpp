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
using velmora::FormServices;
using velmora::frmVelmora;
using velmora::kBackspace;
using velmora::kDecimalPoint;
using velmora::kDelete;
using velmora::kDigitNine;
using velmora::kDigitZero;
using velmora::kEscape;
using velmora::Message;
using velmora::ParseNumber;
using velmora::ResultLabel;
using velmora::Text;
using velmora::TextBox;
using velmora::WorkingValues;
using velmora::test::RecordingServices;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr std::u16string_view kReminderTitle = u"Numbers Only, Please.";
constexpr std::u16string_view kSecondPointTitle = u"Only One Decimal Point, Please.";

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

// Both boxes hold text; their numbers as parsed, none where past the range of a double.
Expected ExpectCalculation(std::optional<double> index, std::optional<double> start) {
    Expected expected;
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

// The stand-in window of a fuzzing run: it keeps the texts and counts each kind of call, where
// the tests' recorder writes every call out as a line, which at millions of events cost more
// than the form's own work.
class CountingWindow final : public FormServices {
public:
    struct Counts {
        std::array<int, 2> reads{};
        std::array<int, 2> writes{};
        int captionReads = 0;
        std::array<int, 4> captionWrites{};
        int focusMoves = 0;
        int messages = 0;
        int beeps = 0;
        int ends = 0;

        int Written(ResultLabel label) const { return captionWrites[Slot(label)]; }

        bool operator==(const Counts&) const = default;
    };

    Text GetText(TextBox box) const override {
        ++counts_.reads[Slot(box)];
        return texts_[Slot(box)];
    }
    void SetText(TextBox box, const Text& text) override {
        ++counts_.writes[Slot(box)];
        texts_[Slot(box)] = text;
    }
    Text GetCaption(ResultLabel label) const override {
        ++counts_.captionReads;
        return captions_[Slot(label)];
    }
    void SetCaption(ResultLabel label, const Text& caption) override {
        ++counts_.captionWrites[Slot(label)];
        captions_[Slot(label)] = caption;
    }
    void SetCaption(ResultLabel label, const Message& caption) override {
        SetCaption(label, caption.English());
    }
    void SetFocus(TextBox) override { ++counts_.focusMoves; }
    void ShowInformation(const Message&, const Message& title) override {
        ++counts_.messages;
        lastTitle_ = title.English();
    }
    void Beep() override { ++counts_.beeps; }
    void EndProgram() override { ++counts_.ends; }

    // The harness's own reads, neither counted as the form's calls nor copied. Its typing counts
    // as a write of the box, so that nothing judged on the old text is reused.
    const Text& Typed(TextBox box) const { return texts_[Slot(box)]; }
    Text& Typing(TextBox box) {
        ++counts_.writes[Slot(box)];
        return texts_[Slot(box)];
    }
    const Text& Shown(ResultLabel label) const { return captions_[Slot(label)]; }
    const Counts& counts() const { return counts_; }
    const Text& LastTitle() const { return lastTitle_; }

    static std::size_t Slot(TextBox box) { return static_cast<std::size_t>(box); }
    static std::size_t Slot(ResultLabel label) { return static_cast<std::size_t>(label); }

private:
    std::array<Text, 2> texts_;
    std::array<Text, 4> captions_;
    mutable Counts counts_;
    Text lastTitle_;
};

class Session {
public:
    Session() : form_(window_) {}

    void Key(TextBox box, std::int16_t code) {
        const bool pointTyped = window_.Typed(box).find(u'.') != Text::npos;
        const CountingWindow::Counts counts = window_.counts();
        const WorkingValues values = form_.values();

        std::int16_t key = code;
        if (box == TextBox::txtNthRoot) {
            form_.txtNthRoot_KeyPress(key);
        } else {
            form_.txtStartNumber_KeyPress(key);
        }

        const CountingWindow::Counts& after = window_.counts();
        Require(after.writes == counts.writes, "the key filter changed a box's text");
        Require(after.captionWrites == counts.captionWrites, "the key filter changed a label");
        CountingWindow::Counts allowed = counts;
        allowed.reads[CountingWindow::Slot(box)] = after.reads[CountingWindow::Slot(box)];
        allowed.beeps = after.beeps;
        allowed.messages = after.messages;
        Require(after == allowed,
                "the key filter did more than read its box, beep and show a message");
        Require(SameValues(form_.values(), values), "the key filter changed a working value");

        const bool accepted = code == kBackspace || (code >= kDigitZero && code <= kDigitNine) ||
                              (code == kDecimalPoint && !pointTyped);
        const int beeped = after.beeps - counts.beeps;
        const int shown = after.messages - counts.messages;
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
            Text& text = window_.Typing(box);
            if (key != kBackspace) {
                text.push_back(static_cast<char16_t>(key));
            } else if (!text.empty()) {
                text.pop_back();
            }
        }
        CheckInvariants();
    }

    // Pastes at the end of the box's text, where the caret stands after typing; as in the window,
    // a paste that would take the box past its limit is refused whole.
    void Paste(TextBox box, const Text& text) {
        if (window_.Typed(box).size() + text.size() <= velmora::kBoxLengthLimit) {
            window_.Typing(box) += text;
        }
        CheckInvariants();
    }

    void Calculate() {
        const Text& indexText = window_.Typed(TextBox::txtNthRoot);
        const Text& startText = window_.Typed(TextBox::txtStartNumber);
        const Expected expected =
            !indexText.empty() && !startText.empty()
                ? ExpectCalculation(Parsed(TextBox::txtNthRoot), Parsed(TextBox::txtStartNumber))
                : Expected{};
        const CountingWindow::Counts counts = window_.counts();

        form_.cmdCalculate_Click();

        Require(window_.counts().writes == counts.writes, "the calculation changed a box's text");
        // The last caption given to lblSameNumber is what it shows.
        filled_ = window_.counts().Written(ResultLabel::lblSameNumber) !=
                      counts.Written(ResultLabel::lblSameNumber) &&
                  !window_.Shown(ResultLabel::lblSameNumber).empty();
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
                    return "the root " + Printable(window_.Shown(ResultLabel::lblResult)) +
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
            Require(window_.Shown(ResultLabel::lblResult) == FormatNumber(root_), [&] {
                return "lblResult shows " + Printable(window_.Shown(ResultLabel::lblResult)) +
                       texts();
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
        Require(window_.Shown(ResultLabel::lblCheckNumber).empty(),
                [&] { return "the calculation left lblCheckNumber filled" + texts(); });
        CheckInvariants();
    }

    void Proof() {
        const CountingWindow::Counts counts = window_.counts();
        const Text check = window_.Shown(ResultLabel::lblCheckNumber);

        form_.cmdProof_Click();

        const CountingWindow::Counts& after = window_.counts();
        Require(after.writes == counts.writes, "the proof changed a box's text");
        for (const ResultLabel row :
             {ResultLabel::lblResult, ResultLabel::lblSameNumber, ResultLabel::lblNPower}) {
            Require(after.Written(row) == counts.Written(row),
                    "the proof changed the root or the index row");
        }
        const Text& shown = window_.Shown(ResultLabel::lblCheckNumber);
        if (!filled_) {
            Require(shown == check, "the proof filled lblCheckNumber without a result");
        } else if (rootKnown_) {
            const double power = std::pow(root_, index_);
            if (std::isfinite(power)) {
                Require(shown == FormatNumber(power),
                        [&] { return "lblCheckNumber shows " + Printable(shown); });
            } else {
                Require(!shown.empty(), "the proof of a power past a double shows nothing");
            }
        }
        CheckInvariants();
    }

    void Clear() {
        form_.cmdClear_Click();
        filled_ = false;
        rootKnown_ = false;
        Require(window_.Typed(TextBox::txtNthRoot).empty() &&
                    window_.Typed(TextBox::txtStartNumber).empty(),
                "Clear left text in a box");
        Require(SameValues(form_.values(), WorkingValues{}), "Clear left a working value");
        Require(window_.Shown(ResultLabel::lblCheckNumber).empty(),
                "Clear left lblCheckNumber filled");
        CheckInvariants();
    }

private:
    // A box's number as the harness reads it, parsed again only once the box's text changed.
    std::optional<double> Parsed(TextBox box) {
        ParsedBox& parsed = parsed_[CountingWindow::Slot(box)];
        const int writes = window_.counts().writes[CountingWindow::Slot(box)];
        if (parsed.writes != writes) {
            parsed = {writes, ParseNumber(window_.Typed(box))};
        }
        return parsed.number;
    }

    void CheckInvariants() {
        const Text& same = window_.Shown(ResultLabel::lblSameNumber);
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
        // The labels are judged again only once a caption, the root or the last calculation
        // changed: judging them again unchanged would find the same.
        const JudgedLabels judged{window_.counts().captionWrites, form_.values().dblResult,
                                  filled_};
        if (judged == judged_) {
            return;
        }
        judged_ = judged;
        const Text& result = window_.Shown(ResultLabel::lblResult);
        const Text& power = window_.Shown(ResultLabel::lblNPower);
        const Text& check = window_.Shown(ResultLabel::lblCheckNumber);
        Require((result.empty() && same.empty() && power.empty()) ||
                    (!result.empty() && !same.empty() && !power.empty()),
                "lblResult, lblSameNumber and lblNPower are neither all empty nor all filled");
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

    struct ParsedBox {
        int writes = -1;
        std::optional<double> number;
    };

    struct JudgedLabels {
        std::array<int, 4> captionWrites{-1, -1, -1, -1};
        double root = 0;
        bool filled = false;

        bool operator==(const JudgedLabels&) const = default;
    };

    CountingWindow window_;
    frmVelmora form_;
    std::array<ParsedBox, 2> parsed_;
    JudgedLabels judged_;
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
