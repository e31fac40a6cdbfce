// Draws the game's pictures at each given scale and writes them as PNG files into the given
// directory (NAME.png at scale 1, NAME@2x.png at 2 and so on), and the desktop icon at each
// given size into its icons/hicolor/SIZExSIZE/apps/kelvoro.png.
#include "artwork.h"
#include "cursor_icon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool save(const QImage &image, const QDir &dir, const QString &name)
{
    if (dir.mkpath(QStringLiteral(".")) && image.save(dir.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "kelvoro_artgen: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kelvoro_artgen OUTPUT_DIRECTORY SCALE[,SCALE...] [ICON_SIZE...]\n");
        return 2;
    }
    const QDir out(args[1]);
    for (const QString &arg : args[2].split(QLatin1Char(','))) {
        bool ok = false;
        const int scale = arg.toInt(&ok);
        if (!ok || scale < 1 || scale > 4) {
            std::fprintf(stderr, "kelvoro_artgen: not a scale: %s\n", qPrintable(arg));
            return 2;
        }
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(scale);
        for (const artgen::Picture &picture : artgen::makeArtwork(scale))
            if (!save(picture.image, out, picture.name + suffix))
                return 1;
    }
    for (const QString &arg : args.mid(3)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "kelvoro_artgen: not an icon size: %s\n", qPrintable(arg));
            return 2;
        }
        const QDir apps(out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps").arg(size)));
        if (!save(artgen::renderIcon(size), apps, QStringLiteral("kelvoro.png")))
            return 1;
    }
    return 0;
}
