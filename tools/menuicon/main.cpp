// Draws the menu icon, the game's shaded cue ball 48 pixels across, as a PNG file and as C++ data.
// Usage: velkaro_menuicon OUTPUT_DIR (writes velkaro.png and velkaro_icon_data.cpp there).
#include "cue_ball_shape.h"

#include <QBuffer>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkaro_menuicon OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    pictures::PaintCueBall(image, 1, 1, 46, 0);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return 1;
    std::ofstream(dir + "/velkaro.png", std::ios::binary).write(png.constData(), png.size());

    std::ofstream out(dir + "/velkaro_icon_data.cpp");
    out << "// Made by velkaro_menuicon: the menu icon as PNG bytes.\n"
           "#include \"setup/icon_data.h\"\n\nnamespace setup {\n\nnamespace {\nconst unsigned char kPng[] = {";
    for (int i = 0; i < png.size(); ++i)
        out << (i % 16 ? " " : "\n    ") << int(static_cast<unsigned char>(png[i])) << ",";
    out << "\n};\n} // namespace\n\nstd::string IconPng() { return std::string(reinterpret_cast<const char*>(kPng), "
           "sizeof kPng); }\n\n"
           "} // namespace setup\n";
    return out ? 0 : 1;
}
