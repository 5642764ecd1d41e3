// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window takes to answer Calculate and Proof after the longest paste a box takes.
#include "app/program.h"
#include "window/length_limit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using velmora::TextBox;

// Takes the samples by value so sorting leaves the caller's vector alone; with kRuns at 11 the
// median is the sixth smallest, index 5.
double MedianMilliseconds(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::Program program;
    program.Show();
    const velmora::VelmoraWindow& window = program.window;
    // Lets the window be shown and laid out first, so the first timed run carries no start-up
    // work.
    QApplication::processEvents();

    // kBoxLengthLimit - 2 zeros after the two characters "8." or "3." make a text exactly as long
    // as a box accepts.
    const QString zeros(velmora::kBoxLengthLimit - 2, QLatin1Char('0'));
    struct Case {
        const char* label;
        QString index;
        QString start;
    };
    const Case cases[] = {{"longest text in the number box", "3", "8." + zeros},
                          {"longest text in the index box", "3." + zeros, "8"}};
    // An odd count makes each median a single measured sample.
    constexpr int kRuns = 11;
    for (const Case& c : cases) {
        std::vector<double> paste, calculate, proof;
        for (int run = 0; run < kRuns; ++run) {
            // Each run starts from cleared boxes and captions, so every paste replaces empty text.
            window.Button(velmora::CommandButton::cmdClear).click();
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            window.Box(TextBox::txtNthRoot).setText(c.index);
            window.Box(TextBox::txtStartNumber).setText(c.start);
            // Processing events before reading the timer makes each time include the repaint its
            // step caused.
            QApplication::processEvents();
            paste.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            window.Button(velmora::CommandButton::cmdCalculate).click();
            QApplication::processEvents();
            calculate.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            window.Button(velmora::CommandButton::cmdProof).click();
            QApplication::processEvents();
            proof.push_back(timer.nsecsElapsed() / 1e6);
        }
        // The root printed is lblResult after the last run, a check that Calculate produced an
        // answer for these long texts.
        std::printf("%s: paste and repaint %.1f ms, Calculate %.1f ms, Proof %.1f ms "
                    "(medians of %d; root shown: %s)\n",
                    c.label, MedianMilliseconds(paste), MedianMilliseconds(calculate),
                    MedianMilliseconds(proof), kRuns,
                    window.Label(velmora::ResultLabel::lblResult).text().toUtf8().constData());
    }
    return 0;
}
