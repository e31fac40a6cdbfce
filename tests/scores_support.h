// Helpers of the high-score tests: the record file's bytes and counts of coloured pixels.
#pragma once

#include "core/record_image.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace kelvoro::testing {

// Gives tests an outside view of the game: the record file's raw bytes, read or replaced under its
// name, and colour counts in a picture. A file that cannot be opened reads as empty bytes, just
// like an empty one.
inline QByteArray recordBytes()
{
    QFile file(QString::fromLatin1(recordFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putRecordBytes(const QByteArray& bytes)
{
    QFile file(QString::fromLatin1(recordFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline int countPixels(const QImage& picture, const QRect& area, QRgb colour)
{
    int n = 0;
    // QRect's bottom and right still belong to the area, hence <=: a 24 by 24 area counts up to
    // 576.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (picture.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

} // namespace kelvoro::testing
