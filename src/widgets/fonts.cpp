#include "widgets/fonts.h"

namespace widgets {

QFont pixelFont(Font font)
{
    QFont result{QString::fromLatin1(font.family)};
    result.setPixelSize(font.pixelHeight); // Qt's pixel size is the em height
    return result;
}

} // namespace widgets
