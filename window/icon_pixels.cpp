// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon images as C++ arrays of ARGB pixels, so that the window shows its
// icon without decoding a PNG at every start: libpng, zlib and the decoder cost it 200 KiB.
// Usage: velmora_icon_pixels OUTPUT.h IMAGE.png...
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.h IMAGE.png...\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by velmora_icon_pixels from the icon's PNG images.\n"
           "#pragma once\n\n#include <cstdint>\n\nnamespace velmora::icon_pixels {\n\n"
           "struct Image {\n    int width;\n    int height;\n    const std::uint32_t* argb;\n};\n";
    QString images;
    for (int i = 2; i < argc; ++i) {
        const QImage image =
            QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        out << "\ninline constexpr std::uint32_t kImage" << i - 2 << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x) {
                out << QStringLiteral(" 0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
            }
        }
        out << "\n};\n";
        images += QStringLiteral("    {%1, %2, kImage%3},\n")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(i - 2);
    }
    out << "\ninline constexpr Image kImages[] = {\n" << images << "};\n\n}\n";
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
