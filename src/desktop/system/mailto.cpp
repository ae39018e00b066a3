/*
 * Builds the address in the order that the text needs: markup is stripped first, then line ends
 * become CRLF, and percent-encoding comes last, so that breaks made from tags are converted and
 * encoded too.
 */
#include "desktop/system/mailto.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/url.hpp"

namespace desktop {

namespace {

constexpr std::array<std::string_view, 7> lineBreakTags{"br", "/p", "/div", "/li", "/h1", "/h2", "/h3"};
constexpr std::array<std::pair<std::string_view, char>, 6> entities{
    {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}}};

/// `tag` is what stands between the angle brackets.
bool breaksLine(std::string_view tag) {
    // The search starts at 1 to keep the slash of a closing tag: `/p` stays `/p`, while `BR/` and
    // `br class=x` both end as `br`.
    std::string name(tag.substr(0, tag.find_first_of(" /", 1)));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::ranges::find(lineBreakTags, name) != lineBreakTags.end();
}

std::string plainText(std::string_view html) {
    std::string text;
    while (!html.empty()) {
        // An opening bracket with no closing one after it is not a tag and is kept as text.
        const auto tagEnd = html.front() == '<' ? html.find('>') : std::string_view::npos;
        const auto* entity =
            std::ranges::find_if(entities, [&](const auto& known) { return html.starts_with(known.first); });
        if (tagEnd != std::string_view::npos) {
            if (breaksLine(html.substr(1, tagEnd - 1))) text += '\n';
            html.remove_prefix(tagEnd + 1);
        } else if (entity != entities.end()) {
            // Decoded text is not scanned again, so an escaped ampersand followed by `lt;` stays a
            // written-out entity.
            text += entity->second;
            html.remove_prefix(entity->first.size());
        } else {
            text += html.front();
            html.remove_prefix(1);
        }
    }
    return text;
}

std::string withMailLineEnds(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // Each newline gets one CR and any CR in the input is dropped, so LF and CRLF both end as
        // CRLF.
        if (c == '\n') result += '\r';
        if (c != '\r') result += c;
    }
    return result;
}

std::string encodedRecipient(std::string_view to) {
    // Split at the last `@`, which is put back unencoded as the separator.
    const auto at = to.rfind('@');
    if (at == std::string_view::npos) return engine::percentEncode(to);
    return engine::percentEncode(to.substr(0, at)) + "@" + engine::percentEncode(to.substr(at + 1));
}

}  // namespace

std::string mailtoAddress(const engine::Mail& mail) {
    const std::string body = withMailLineEnds(mail.isHtml ? plainText(mail.body) : mail.body);
    return "mailto:" + encodedRecipient(mail.to) + "?subject=" + engine::percentEncode(mail.subject) +
           "&body=" + engine::percentEncode(body);
}

}  // namespace desktop
