// Every picture the game loads, in the form the game loads it.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

struct Picture {
    QString name;  // the resource name in lower case; the file is name + ".png"
    QImage image;
};

QList<Picture> makeArtwork();

}  // namespace artgen
