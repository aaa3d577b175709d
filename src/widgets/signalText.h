#pragma once

#include <QString>

#include <string_view>

namespace widgets {

// The texts of the logic core ("0", "1") as Qt strings.
inline QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace widgets
