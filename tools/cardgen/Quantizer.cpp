/*
 * Reduces a picture to 256 colours in three passes. The first counts how often each colour occurs;
 * the second builds the palette, key colours first and the rest by splitting the remaining colours
 * into boxes and averaging each box; the third replaces each pixel by the index of its nearest
 * palette entry. The histogram drives both the palette and the look-up table for the last pass, so
 * colours must have the same form throughout, with the alpha byte set to 0xff.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

namespace cardgen {

namespace {

struct ColourCount {
    QRgb rgb;
    qint64 count;
};

using Histogram = std::vector<ColourCount>; // sorted by colour value

int channel(QRgb rgb, int which) {
    switch (which) {
    case 0:
        return qRed(rgb);
    case 1:
        return qGreen(rgb);
    default:
        return qBlue(rgb);
    }
}

Histogram histogramOf(const QImage& picture) {
    std::map<QRgb, qint64> counts;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Forcing the alpha byte makes equal colours share one key, and the ordered map hands
            // them on sorted by value, which keeps the result repeatable.
            ++counts[row[x] | 0xff000000];
        }
    }
    Histogram histogram;
    for (const auto& [rgb, count] : counts) {
        histogram.push_back({rgb, count});
    }
    return histogram;
}

// A run of the colour list that median cut treats as one palette entry, with the channel
// along which its colours spread furthest.
struct Box {
    size_t begin;
    size_t end;
    int axis;
    int range;
};

Box makeBox(const Histogram& colours, size_t begin, size_t end) {
    // Starting the range at -1 lets even a single colour, whose range is 0, set it. On a tie the
    // earlier channel stays, red before green before blue.
    Box box{begin, end, 0, -1};
    for (int axis = 0; axis < 3; ++axis) {
        int low = 255;
        int high = 0;
        for (size_t i = begin; i < end; ++i) {
            low = std::min(low, channel(colours[i].rgb, axis));
            high = std::max(high, channel(colours[i].rgb, axis));
        }
        if (high - low > box.range) {
            box.range = high - low;
            box.axis = axis;
        }
    }
    return box;
}

// Splits the box at the weighted median of its widest channel; false if it holds one colour.
bool splitBox(Histogram& colours, Box box, Box* first, Box* second) {
    if (box.end - box.begin < 2) {
        return false;
    }
    // Only this box's slice is reordered, so the index ranges of the other boxes stay valid.
    std::stable_sort(colours.begin() + box.begin, colours.begin() + box.end,
                     [axis = box.axis](const ColourCount& a, const ColourCount& b) {
                         return channel(a.rgb, axis) < channel(b.rgb, axis);
                     });
    qint64 total = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        total += colours[i].count;
    }
    qint64 seen = 0;
    size_t cut = box.begin + 1;
    // Moves the cut until the colours before it hold at least half the pixels, but leaves at least
    // one colour on either side. With counts 1, 1, 1, 5 the total is 8; the sums 1 and 2 are too
    // small, and the cut stops at 3 because the last colour must stay in the second box.
    while (cut < box.end - 1 && (seen += colours[cut - 1].count) * 2 < total) {
        ++cut;
    }
    *first = makeBox(colours, box.begin, cut);
    *second = makeBox(colours, cut, box.end);
    return true;
}

QRgb averageColour(const Histogram& colours, Box box) {
    std::array<qint64, 3> sums{};
    qint64 total = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            sums[axis] += channel(colours[i].rgb, axis) * colours[i].count;
        }
        total += colours[i].count;
    }
    // Adding half the total rounds to the nearest value: three pixels of 10 and one of 13 give (43
    // + 2) / 4 = 11. The total is never 0, since a box holds at least one colour.
    const auto mean = [&](int axis) { return int((sums[axis] + total / 2) / total); };
    return qRgb(mean(0), mean(1), mean(2));
}

// Works on its own copy of the list, because splitting reorders it.
std::vector<QRgb> medianCut(Histogram colours, int entries) {
    std::vector<Box> boxes;
    if (!colours.empty()) {
        boxes.push_back(makeBox(colours, 0, colours.size()));
    }
    while (int(boxes.size()) < entries) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](Box a, Box b) { return a.range < b.range; });
        Box first{};
        Box second{};
        // The colours are distinct, so a box of two or more has a range above 0. If the widest box
        // cannot be split, every box holds one colour, and the averages are then those exact
        // colours.
        if (widest == boxes.end() || !splitBox(colours, *widest, &first, &second)) {
            break;
        }
        *widest = first;
        // This may move the boxes in memory and invalidate the iterator, so the first half has to
        // be stored before it.
        boxes.push_back(second);
    }
    std::vector<QRgb> palette;
    for (Box box : boxes) {
        palette.push_back(averageColour(colours, box));
    }
    return palette;
}

std::vector<QRgb> choosePalette(const Histogram& histogram, const QList<QRgb>& keyColours) {
    std::vector<QRgb> palette;
    for (QRgb key : keyColours) {
        if (std::find(palette.begin(), palette.end(), key | 0xff000000) == palette.end()) {
            palette.push_back(key | 0xff000000);
        }
    }
    Histogram others;
    for (const ColourCount& entry : histogram) {
        if (std::find(palette.begin(), palette.end(), entry.rgb) == palette.end()) {
            others.push_back(entry);
        }
    }
    for (QRgb rgb : medianCut(others, kPaletteSize - int(palette.size()))) {
        palette.push_back(rgb);
    }
    // Unused entries become black, so that the table has its full length.
    palette.resize(kPaletteSize, qRgb(0, 0, 0));
    return palette;
}

int distance(QRgb a, QRgb b) {
    int sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const int d = channel(a, axis) - channel(b, axis);
        sum += d * d;
    }
    return sum;
}

// On equal distance the lowest index wins, so key colours, which stand first, are preferred over
// averaged ones.
int nearestEntry(const std::vector<QRgb>& palette, QRgb rgb) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const int d = distance(palette[i], rgb);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

QImage reduceToPalette(const QImage& picture, const QList<QRgb>& keyColours) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const Histogram histogram = histogramOf(source);
    const std::vector<QRgb> palette = choosePalette(histogram, keyColours);
    std::map<QRgb, int> entryOf;
    for (const ColourCount& entry : histogram) {
        // The search runs once for each distinct colour, not for each pixel.
        entryOf[entry.rgb] = nearestEntry(palette, entry.rgb);
    }
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The key must be formed as in histogramOf: a colour missing from the map would
            // silently be added with entry 0.
            out[x] = uchar(entryOf[in[x] | 0xff000000]);
        }
    }
    return indexed;
}

} // namespace cardgen
