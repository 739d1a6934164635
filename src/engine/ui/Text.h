// A label: rich text that wraps, and shrinks until it fits its node's rectangle. A side of length 0 sets no limit.
//
// XML: text="literal" or label="LocalisationKey", fontSize, color, align="left|right top|bottom" (default: centred),
// wrap, minScale (1 forbids shrinking), lineSpacing, markup, outline (a colour), outlineWidth (in ems, up to 0.17),
// shadow (a colour), shadowOffset (in ems), gradientTop and gradientBottom, fit="width|height|both" (the node follows
// the text), sameInEveryLanguage (a name, a version or a developer's text, which no language translates; any other
// label that shows words of no text of the player's language is reported as untranslated).
#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPaint.h"

class Text final : public Graphic {
public:
    // With its markup.
    const std::string& GetText() const;
    void SetText(std::string_view newText);
    // Shows the text of a localisation key, in whatever the language is from now on.
    void SetLabel(std::string_view key);
    // What the player reads: the text without its markup.
    std::string PlainText() const;
    // Off shows tags as they are written, as is right for anything the player typed.
    void SetMarkup(bool enabled);
    // For names that the player or the game makes up, which read the same in every language.
    void SetSameInEveryLanguage(bool same) { sameInEveryLanguage = same; }

    float FontSize() const { return format.size; }
    void SetFontSize(float size);
    // From (0, 0), bottom left, to (1, 1), top right.
    void SetAlignment(Vec2 alignment);
    void SetWrap(bool wrap);
    void SetOutlineColor(Color color) {
        if (std::exchange(paint.outline, color) != color) Changed();
    }
    // Multiplies the label's colour, from the top of each line to its bottom.
    void SetGradient(Color top, Color bottom);
    void SetGradientEnabled(bool enabled) {
        if (std::exchange(paint.hasGradient, enabled) != enabled) Changed();
    }

    // These measure the text at full size, and are right at once after any change.
    float PreferredWidth() const { return Measure(GetText(), 0).x; }
    float PreferredHeight() const { return PreferredHeight(GetNode()->Size().x); }
    float PreferredHeight(float width) const { return Measure(GetText(), width).y; }
    // The extent that any text would have in this label, wrapped at `width` (0: not at all).
    Vec2 Measure(std::string_view sample, float width = 0) const;

    // Made when first needed and kept until something changes. Missing glyphs and overflow are reported then.
    const TextLayout& Layout() const;
    // Whether the layout made stands for the text, the language and the rectangle as they are now, so that Layout
    // would find nothing to report.
    bool IsLaidOut() const;

    // Every label running (enabled, on an active node), in no order, and some that have stopped since, or been freed
    // (null): a check of the labels on screen finds them here, without walking the whole tree, then calls
    // ForgetStopped. Labels of closed screens are not among them.
    static std::vector<Ref<Text>>& AllRunning();
    static void ForgetStopped();

    Rect WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class Fit { None, Width, Height, Both };

    void OnChanged();
    TextLayout LayOut(std::string_view sample, const TextFormat& sampleFormat) const;
    void ReportFaults() const;
    void ReportUntranslated() const;

    std::string label;
    bool hasMarkup = true;
    bool sameInEveryLanguage = false;
    // In AllRunning.
    bool isListed = false;
    Fit fit = Fit::None;
    TextPaint paint;

    // Brought up to date when read.
    mutable std::string text;
    mutable int revision = 0;
    mutable TextFormat format{.minScale = 0.5f};
    mutable std::optional<TextLayout> layout;
};
