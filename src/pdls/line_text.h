#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quorel {

// Double quotes go from the job description's texts, and from every value that its line puts between quotes.
enum class Quotes { Keep, Replace };

// A text that cannot end its line or start a command: bytes below 32 become "-". UTF-8 passes unchanged.
inline std::string lineText(std::string_view text, Quotes quotes)
{
    const auto isUnfit = [&](unsigned char byte) { return byte < ' ' || (byte == '"' && quotes == Quotes::Replace); };
    std::string fit(text);
    std::ranges::replace_if(fit, isUnfit, '-');
    return fit;
}

} // namespace quorel
