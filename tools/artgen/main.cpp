// Draws the game's pictures and writes them as PNG files into the given directory.
#include "artwork.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvoro_artgen OUTPUT_DIRECTORY\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kelvoro_artgen: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    for (const artgen::Picture &picture : artgen::makeArtwork()) {
        const QString path = out.filePath(picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "kelvoro_artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
