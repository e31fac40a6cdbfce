// Every picture the game loads, in the form the game loads it.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artgen {

struct Picture {
    QString name;  // the resource name in lower case
    QImage image;
};

// Every picture drawn at the scale: scale x scale pixels for each pixel of the game screen.
QList<Picture> makeArtwork(int scale);

}  // namespace artgen
