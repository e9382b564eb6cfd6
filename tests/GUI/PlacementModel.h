// The tests' own measure of where a window covers least of the others, by trying the places
// one by one: what the placement of the IDE's windows is checked against.
#pragma once

#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <vector>

// What a window at `place` covers of the others: the sum of the parts of each.
inline int64_t covered(const QRect &place, const std::vector<QRect> &others)
{
    int64_t sum = 0;
    for (const QRect &o : others) {
        const QRect part = place.intersected(o);
        if (!part.isEmpty())
            sum += int64_t(part.width()) * part.height();
    }
    return sum;
}

// The least any place of `size` wholly inside `area` covers, tried at every `step` pixels
// and at the area's far edges (every place with a step of 1).
inline int64_t least_covered(QSize size, const QRect &area, const std::vector<QRect> &others,
                             int step)
{
    int64_t least = -1;
    const int max_x = area.right() - size.width() + 1, max_y = area.bottom() - size.height() + 1;
    for (int x = area.left();; x = std::min(x + step, max_x)) {
        for (int y = area.top();; y = std::min(y + step, max_y)) {
            const int64_t c = covered(QRect(QPoint(x, y), size), others);
            if (least < 0 || c < least)
                least = c;
            if (y == max_y)
                break;
        }
        if (x == max_x)
            break;
    }
    return least;
}
