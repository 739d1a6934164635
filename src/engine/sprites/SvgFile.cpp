/*
 * Turns a parsed SVG document into sprites, either one for the whole picture or one for each
 * top-level group with a box. A Writer first collects the gradients and checks the entire
 * document, then writes out the shapes of each sprite as text that stands on its own. Sizes,
 * pivots and slice borders are read from the attributes beside them and checked before a sprite is
 * handed back.
 */
#include "engine/sprites/SvgFile.h"

#include <fmt/format.h>

#include "engine/sprites/Drawing.h"

namespace {

constexpr std::string_view kElements[] = {"g",    "path",     "rect",    "circle",         "ellipse",        "line",
                                          "defs", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
constexpr std::string_view kNotes[] = {"title", "desc"};
constexpr std::string_view kRefusedAttributes[] = {"clip-path", "mask",         "filter",
                                                   "class",     "marker-start", "marker-end"};
constexpr std::string_view kRootOnlyAttributes[] = {"width", "height", "viewBox"};
constexpr std::string_view kGradientLengths[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool IsGradient(const XmlElement& element) {
    return element.tag.ends_with("Gradient");
}

// Checks a document and writes its parts out again in the form that the rasteriser reads best.
class Writer final {
public:
    explicit Writer(const XmlElement& root) : root(root) {
        // Must come before the checks, which look up each gradient reference among the collected
        // ones.
        CollectGradients(root);
        for (const XmlElement& child : root.children) Check(child);
    }

    // Every sprite's text carries all gradients and a group with the root's attributes, so that a
    // piece cut from a sheet keeps a fill or stroke set on the root. The size and view box are
    // left out because Drawing writes its own.
    std::string Shapes(std::span<const XmlElement> elements) const {
        std::string text = gradients + "<g";
        for (const auto& [name, value] : root.attributes) {
            if (!IsAmong(kRootOnlyAttributes, name)) WriteAttribute(name, value, text);
        }
        text += '>';
        for (const XmlElement& element : elements) WriteShape(element, 1, text);
        return text + "</g>";
    }

private:
    void Check(const XmlElement& element) const {
        // Notes are passed over with everything inside them, as WriteShape leaves them out too.
        if (IsAmong(kNotes, element.tag)) return;
        if (!IsAmong(kElements, element.tag)) element.Fail(fmt::format("<{}> cannot be drawn", element.tag));
        for (const auto& [name, value] : element.attributes) {
            if (IsAmong(kRefusedAttributes, name)) element.Fail(fmt::format("'{}' cannot be drawn", name));
            if (value.starts_with("url(#") && std::ranges::find(gradientUrls, value) == gradientUrls.end()) {
                element.Fail(fmt::format("{} names no gradient", value));
            }
        }
        for (const XmlElement& child : element.children) Check(child);
    }

    // Gradients go first, since a shape finds only those before it.
    void CollectGradients(const XmlElement& element) {
        // Gradients are found at any depth, not only inside <defs>.
        if (!IsGradient(element)) {
            for (const XmlElement& child : element.children) CollectGradients(child);
            return;
        }
        gradientUrls.push_back(fmt::format("url(#{})", element.Require("id")));
        // Without gradientUnits, SVG measures a gradient in fractions of the shape's box.
        const bool isRelative = element.Get("gradientUnits", std::string()) != "userSpaceOnUse";
        gradients += '<' + element.tag;
        for (const auto& [name, value] : element.attributes) {
            // The rasteriser takes a bare fraction of the shape's box for pixels, but understands percentages.
            float fraction = 0;
            // A relative x2="0.25" becomes "25%". A value that does not parse as a number is
            // written unchanged.
            const bool isFraction = isRelative && IsAmong(kGradientLengths, name) && ParseValue(value, fraction);
            WriteAttribute(name, isFraction ? fmt::format("{}%", fraction * 100) : value, gradients);
        }
        gradients += '>';
        for (const XmlElement& stop : element.children) {
            gradients += "<stop";
            for (const auto& [name, value] : stop.attributes) WriteAttribute(name, value, gradients);
            gradients += "/>";
        }
        gradients += "</" + element.tag + '>';
    }

    // The rasteriser lets an inner opacity replace the outer one, where it should multiply it.
    static void WriteShape(const XmlElement& element, float opacity, std::string& text) {
        // Gradients have already been written ahead of the shapes, and notes draw nothing.
        if (element.tag == "defs" || IsGradient(element) || IsAmong(kNotes, element.tag)) return;
        // Carries the product down the tree: a shape with opacity 0.4 in a group with 0.5 is
        // written with 0.2. An element without the attribute writes none, but its children still
        // get the product.
        opacity *= element.Get("opacity", 1.0f);
        text += '<' + element.tag;
        for (const auto& [name, value] : element.attributes) {
            WriteAttribute(name, name == "opacity" ? fmt::format("{:f}", opacity) : value, text);
        }
        text += '>';
        for (const XmlElement& child : element.children) WriteShape(child, opacity, text);
        text += "</" + element.tag + '>';
    }

    static void WriteAttribute(std::string_view name, std::string_view value, std::string& text) {
        // Attributes that begin with "data-" are meant for this reader, not for the rasteriser.
        if (!name.starts_with("data-")) text.append(" ").append(name).append("=\"").append(value).append("\"");
    }

    const XmlElement& root;
    std::string gradients;
    std::vector<std::string> gradientUrls;
};

Drawing ReadBox(const XmlElement& element, std::string_view attribute) {
    const auto [x, y, width, height] = element.Get(attribute, Insets{});
    // Put as a negation so that NaN is refused along with zero and negative sizes.
    if (!(width > 0 && height > 0)) element.FailValue(attribute);
    return {.corner = {x, y}, .size = {width, height}};
}

Sprite MakeSprite(std::string name, Vec2 size, Vec2 pivot, Drawing drawing, const XmlElement& element) {
    Sprite sprite{.size = size,
                  .pivot = pivot,
                  .drawing = std::make_shared<Drawing>(std::move(drawing)),
                  .slice = element.Get("data-slice", Insets{}),
                  .name = std::move(name)};
    SvgFile::CheckBorders(sprite, element);
    return sprite;
}

// The sprite's size and the drawing's box may differ: a viewBox of "0 0 32 16" with width 64 and
// height 32 gives a sprite of 64 by 32 that shows a box of 32 by 16. If only one of the two is
// given, it serves for both.
Sprite ReadWhole(const XmlElement& root, std::string_view stem, const Writer& writer) {
    Drawing drawing = root.Find("viewBox") ? ReadBox(root, "viewBox") : Drawing();
    const Vec2 size(root.Get("width", drawing.size.x), root.Get("height", drawing.size.y));
    if (!(size.x > 0 && size.y > 0)) root.Fail("<svg> needs a width and a height, or a viewBox");
    if (!root.Find("viewBox")) drawing.size = size;
    drawing.shapes = writer.Shapes(root.children);
    return MakeSprite(std::string(stem), size, root.Get("data-pivot", Vec2(0.5f)), std::move(drawing), root);
}

Sprite ReadPiece(const XmlElement& group, std::string_view stem, const Writer& writer) {
    Drawing drawing = ReadBox(group, "data-box");
    drawing.shapes = writer.Shapes({&group, 1});
    const Vec2 size = drawing.size;
    // A piece's pivot is given in the sheet's coordinates, whereas a whole sprite's is already a
    // fraction. For a corner of 10, 20, a size of 20, 40 and a pivot at 20, 60 this gives 0.5, 1;
    // turning y upwards below makes it 0.5, 0, the middle of the bottom edge.
    const Vec2 pivot = (group.Get("data-pivot", drawing.corner + size / 2.0f) - drawing.corner) / size;
    return MakeSprite(fmt::format("{}.{}", stem, group.Require("id")), size, {pivot.x, 1 - pivot.y}, std::move(drawing),
                      group);
}

}  // namespace

std::vector<Sprite> SvgFile::Read(const XmlElement& root, std::string_view stem) {
    if (root.tag != "svg") root.Fail("the root must be <svg>");
    const Writer writer(root);
    std::vector<Sprite> sprites;
    for (const XmlElement& group : root.children) {
        // Once a sheet has one such group, top-level shapes outside these groups are checked but
        // belong to no sprite.
        if (!group.Find("data-box")) continue;
        Sprite piece = ReadPiece(group, stem, writer);
        if (std::ranges::find(sprites, piece.name, &Sprite::name) != sprites.end()) {
            group.Fail(fmt::format("there is already a sprite '{}'", piece.name));
        }
        sprites.push_back(std::move(piece));
    }
    if (sprites.empty()) sprites.push_back(ReadWhole(root, stem, writer));
    return sprites;
}

void SvgFile::CheckBorders(const Sprite& sprite, const XmlElement& where) {
    const auto [left, bottom, right, top] = sprite.slice;
    // Borders that just meet are accepted, such as 8 and 8 on a width of 16.
    if (std::min({left, bottom, right, top}) < 0 || left + right > sprite.size.x || bottom + top > sprite.size.y) {
        where.Fail("the slice borders do not fit the sprite");
    }
}
