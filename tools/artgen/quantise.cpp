/*
 * Finds one colour table for a set of pictures and maps pictures onto it. buildPalette counts the
 * pixels of each colour, sorts the counts into one vector and keeps cutting the box with the
 * largest error, then takes one average per box. Boxes are iterator ranges into that vector, so a
 * split reorders only its own range, and the vector must not grow while boxes exist.
 */
#include "quantise.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {
namespace {

struct Entry {
    QRgb colour;
    qint64 count;
};

int channel(QRgb c, int axis)
{
    return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c);
}

// A box of the colour cube holding a run of histogram entries.
struct Box {
    std::vector<Entry>::iterator begin, end;

    std::array<int, 3> extent() const
    {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        for (auto it = begin; it != end; ++it)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], channel(it->colour, a));
                hi[a] = std::max(hi[a], channel(it->colour, a));
            }
        return {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    }
    int widestAxis() const
    {
        const auto e = extent();
        // The first maximum wins, so ties go to red before green and green before blue.
        return int(std::max_element(e.begin(), e.end()) - e.begin());
    }

    // Pixel-weighted squared distance to the box's average: the error its one colour costs.
    double error() const
    {
        // A single colour is its own average and costs nothing. Entries are distinct colours, so a
        // box of two or more has an error above zero, and only such boxes reach split.
        if (end - begin < 2)
            return 0;
        const QRgb mean = average();
        double sum = 0;
        for (auto it = begin; it != end; ++it)
            for (int a = 0; a < 3; ++a) {
                const double d = channel(it->colour, a) - channel(mean, a);
                sum += d * d * double(it->count);
            }
        return sum;
    }

    QRgb average() const
    {
        // Adding n / 2 rounds to the nearest value: a sum of 7 over 2 pixels gives (7 + 1) / 2 =
        // 4. The box must hold an entry, or n would be zero.
        qint64 sum[3] = {0, 0, 0}, n = 0;
        for (auto it = begin; it != end; ++it) {
            for (int a = 0; a < 3; ++a)
                sum[a] += channel(it->colour, a) * it->count;
            n += it->count;
        }
        return qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
    }
};

// Splits at the pixel-weighted median of the widest axis; both halves keep an entry.
std::pair<Box, Box> split(Box box)
{
    const int axis = box.widestAxis();
    std::sort(box.begin, box.end, [axis](const Entry &a, const Entry &b) {
        const int ca = channel(a.colour, axis), cb = channel(b.colour, axis);
        // Comparing the whole colour on a tie gives one definite order, which std::sort alone does
        // not promise for equal keys.
        return ca != cb ? ca < cb : a.colour < b.colour;
    });
    qint64 total = 0;
    for (auto it = box.begin; it != box.end; ++it)
        total += it->count;
    qint64 seen = 0;
    auto cut = box.begin;
    // Counts 2, 3, 4 have half 4: the first entry fits, the second would make 5, so the cut falls
    // between them. Stopping at the last entry keeps the upper half from being empty.
    while (cut + 1 < box.end && seen + cut->count <= total / 2)
        seen += (cut++)->count;
    // With counts 5, 1, 1 the first entry already exceeds half, which is 3, and the loop never
    // moves. This step keeps the lower half from being empty.
    if (cut == box.begin)
        ++cut;
    return {Box{box.begin, cut}, Box{cut, box.end}};
}

}  // namespace

QList<QRgb> buildPalette(const QList<QImage> &pictures, const QList<QRgb> &exact)
{
    QHash<QRgb, qint64> histogram;
    for (const QImage &picture : pictures) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                ++histogram[line[x] | 0xff000000];
        }
    }
    // Exact colours have their own places in the table, so their pixels must not pull on the
    // averages. The keys are opaque, so only a colour with alpha 255 matches one.
    for (QRgb c : exact)
        histogram.remove(c);

    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        entries.push_back({it.key(), it.value()});
    // The hash's order changes from run to run; the pictures must not.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.colour < b.colour; });

    QList<QRgb> palette = exact;
    if (entries.empty())
        return palette;

    std::vector<Box> boxes{Box{entries.begin(), entries.end()}};
    // The exact colours use up room too: 16 of them leave at most 240 boxes.
    while (boxes.size() + palette.size() < 256) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box &a, const Box &b) { return a.error() < b.error(); });
        if (worst->error() == 0)
            break;
        auto [low, high] = split(*worst);
        *worst = low;
        // The write through worst has to come first, since growing the vector can invalidate that
        // iterator.
        boxes.push_back(high);
    }
    for (const Box &box : boxes)
        palette.append(box.average());
    return palette;
}

QImage toIndexed(const QImage &picture, const QList<QRgb> &palette)
{
    // Going through RGB32 first drops alpha as buildPalette does, so pixels are matched by the
    // values that were counted.
    return picture.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace artgen
