// A template shows words only through localisation keys. A literal text is a number, or says that it reads the same
// in every language (a name, a version, a developer's screen), on its label or on the style that the label takes.
#include <set>

#include "content/ContentTest.h"
#include "engine/base/Xml.h"
#include "engine/text/Vocabulary.h"

namespace {

constexpr std::string_view kMark = "sameInEveryLanguage";

using Documents = std::vector<XmlElement>;

bool EndsWith(std::string_view name, std::string_view suffix) {
    return name == suffix || (name.ends_with(suffix) && name[name.size() - suffix.size() - 1] == '.');
}

// The styles that carry the mark.
std::set<std::string> MarkedStyles(const XmlElement& element) {
    std::set<std::string> styles;
    if (element.tag == "Style" && element.Get(kMark, false)) styles.insert(element.Require("name"));
    for (const XmlElement& child : element.children) styles.merge(MarkedStyles(child));
    return styles;
}

void ExpectNoLiteralWords(const XmlElement& element, const std::set<std::string>& markedStyles) {
    const Vocabulary noWords;
    for (const XmlAttribute& attribute : element.attributes) {
        if (!EndsWith(attribute.name, "text") || attribute.value.starts_with('$')) continue;
        // "TextTitle.text" is marked by "TextTitle.sameInEveryLanguage"; the text of a part by the mark on its label,
        // such as "Label.sameInEveryLanguage".
        const std::string prefix = attribute.name.substr(0, attribute.name.size() - std::string_view("text").size());
        const auto marks = [&](const XmlAttribute& other) {
            return other.value == "true" &&
                   (other.name == prefix + std::string(kMark) || (prefix.empty() && EndsWith(other.name, kMark)));
        };
        const std::string* style = element.Find("style");
        const bool isMarked = std::ranges::any_of(element.attributes, marks) ||
                              (prefix.empty() && style && markedStyles.contains(*style));
        EXPECT_TRUE(isMarked || noWords.Stranger(attribute.value).empty())
            << element.file << ":" << element.line << ": " << attribute.name << "=\"" << attribute.value
            << "\" wants a label key";
    }
    for (const XmlElement& child : element.children) ExpectNoLiteralWords(child, markedStyles);
}

TEST_F(ContentTest, TemplatesShowWordsOnlyThroughLabelKeys) {
    Documents documents;
    for (const char* folder : {"templates", "scenes"}) {
        for (const auto& file : ListFiles(device.assetFolder / folder, ".xml")) documents.push_back(LoadXml(file));
    }
    std::set<std::string> markedStyles;
    for (const XmlElement& document : documents) markedStyles.merge(MarkedStyles(document));
    for (const XmlElement& document : documents) ExpectNoLiteralWords(document, markedStyles);
}

}  // namespace
