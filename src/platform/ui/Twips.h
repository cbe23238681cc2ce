#pragma once

#include <QPoint>
#include <QSize>
#include <cmath>

/// Positions and sizes given in twips: 15 twips to a pixel (1440 per inch at 96 dpi).
namespace Twips {

inline int Px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

inline QPoint Pos(int left, int top)
{
    return { Px(left), Px(top) };
}

inline QSize Size(int width, int height)
{
    return { Px(width), Px(height) };
}

/// The client area of a window whose outer size is given: the border and the title bar take
/// 120 twips of the width and 405 of the height.
inline QSize ClientOfOuter(int outerWidth, int outerHeight)
{
    return Size(outerWidth - 120, outerHeight - 405);
}

} // namespace Twips
