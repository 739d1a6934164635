#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/text/Fonts.h"
#include "engine/text/Translator.h"

REGISTER_COMPONENT(Text);

namespace {

// How far outlines, shadows and descenders may reach out of the text's extent, in ems.
constexpr float kOverhang = 0.5f;
// The smallest type on screen, in pixels of the reference screen.
constexpr float kSmallestReadable = 26;
constexpr float kTolerance = 0.5f;
// Below this many labels listed as running, the stopped and freed ones are left in the list: a sweep would cost more
// than it frees.
constexpr std::size_t kFewestSwept = 256;

Vec2 ReadAlignment(Binder& bind) {
    std::string words;
    bind.Value("align", words);
    Vec2 alignment(0.5f);
    for (const std::string_view word : SplitWords(words)) {
        if (word == "left" || word == "right") {
            alignment.x = word == "right" ? 1 : 0;
        } else if (word == "bottom" || word == "top") {
            alignment.y = word == "top" ? 1 : 0;
        } else if (word != "center") {
            bind.Fail(fmt::format("'{}' is no alignment", word));
        }
    }
    return alignment;
}

// An attribute cannot hold a line break, so "\n" stands for one, as it does in the tables.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

std::vector<StyledCharacter> Characters(std::string_view text, bool hasMarkup) {
    return hasMarkup ? Markup::Parse(text) : Markup::Plain(text);
}

}  // namespace

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("text", text);
    text = WithLineBreaks(std::move(text));
    bind.Value("label", label);
    bind.Value("fontSize", format.size);
    format.alignment = ReadAlignment(bind);
    bind.Value("wrap", format.wrap);
    bind.Value("minScale", format.minScale);
    if (!(format.minScale > 0)) bind.Fail("'minScale' must be above 0");
    bind.Value("lineSpacing", format.lineSpacing);
    bind.Value("markup", hasMarkup);
    bind.Value("sameInEveryLanguage", sameInEveryLanguage);
    bind.Choice("fit", fit, {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}});
    bind.Value("outline", paint.outline);
    bind.Value("outlineWidth", paint.outlineWidth);
    bind.Value("shadow", paint.shadow);
    bind.Value("shadowOffset", paint.shadowOffset);
    bind.Value("gradientTop", paint.gradientTop);
    bind.Value("gradientBottom", paint.gradientBottom);
    paint.hasGradient = bind.Has("gradientTop") || bind.Has("gradientBottom");
}

namespace {
struct RunningTexts {
    std::vector<Ref<Text>> list;
    // How many were left by the last sweep of the stopped and freed: a game whose labels nobody checks sweeps them
    // whenever the list has doubled since, so that it never outgrows the labels running by much.
    std::size_t sweptTo = 0;
};
}  // namespace

std::vector<Ref<Text>>& Text::AllRunning() {
    return Engine::Current().Service<RunningTexts>().list;
}

void Text::ForgetStopped() {
    auto& running = Engine::Current().Service<RunningTexts>();
    std::erase_if(running.list, [](const Ref<Text>& label) {
        if (!label) return true;
        if (label->IsRunning()) return false;
        label->isListed = false;
        return true;
    });
    running.sweptTo = running.list.size();
}

void Text::OnEnable() {
    if (std::exchange(isListed, true)) return;
    auto& running = Engine::Current().Service<RunningTexts>();
    if (running.list.size() >= 2 * running.sweptTo + kFewestSwept) ForgetStopped();
    running.list.emplace_back(this);
}

void Text::Awake() {
    // Any other label can wait until it is read to notice a new language.
    if (fit == Fit::None) return;
    Translator::Current().changed.Add({this, &Text::OnChanged});
    OnChanged();
}

void Text::OnDestroy() {
    if (fit != Fit::None) Translator::Current().changed.Remove({this, &Text::OnChanged});
}

const std::string& Text::GetText() const {
    const Translator& translator = Translator::Current();
    if (std::exchange(revision, translator.Revision()) != translator.Revision()) {
        if (!label.empty()) text = translator.Translate(label);
        layout.reset();
    }
    return text;
}

void Text::SetText(std::string_view newText) {
    label.clear();
    if (text == newText) return;
    text = newText;
    OnChanged();
    // Code writes its literals here, and a label of a closed screen is never laid out.
    ReportUntranslated();
}

void Text::SetLabel(std::string_view key) {
    label = key;
    text.clear();
    revision = 0;
    OnChanged();
}

std::string Text::PlainText() const {
    return Markup::Read(GetText(), hasMarkup);
}

void Text::SetMarkup(bool enabled) {
    if (std::exchange(hasMarkup, enabled) != enabled) OnChanged();
}

void Text::SetFontSize(float size) {
    if (std::exchange(format.size, size) != size) OnChanged();
}

void Text::SetAlignment(Vec2 alignment) {
    if (std::exchange(format.alignment, alignment) != alignment) OnChanged();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(format.wrap, wrap) != wrap) OnChanged();
}

void Text::SetGradient(Color top, Color bottom) {
    paint.gradientTop = top;
    paint.gradientBottom = bottom;
    paint.hasGradient = true;
    Changed();
}

void Text::OnChanged() {
    layout.reset();
    Changed();
    if (fit == Fit::Width || fit == Fit::Both) GetNode()->SetWidth(PreferredWidth());
    if (fit == Fit::Height || fit == Fit::Both) GetNode()->SetHeight(PreferredHeight());
}

Vec2 Text::Measure(std::string_view sample, float width) const {
    return LayOut(sample,
                  {.size = format.size, .box = {width, 0}, .wrap = format.wrap, .lineSpacing = format.lineSpacing})
        .extent;
}

TextLayout Text::LayOut(std::string_view sample, const TextFormat& sampleFormat) const {
    return TextLayout::Of(Characters(sample, hasMarkup), sampleFormat, Engine::Current().Service<Fonts>());
}

const TextLayout& Text::Layout() const {
    const std::string& current = GetText();
    if (!layout || format.box != GetNode()->Size()) {
        format.box = GetNode()->Size();
        layout = LayOut(current, format);
        ReportFaults();
    }
    return *layout;
}

bool Text::IsLaidOut() const {
    return layout && revision == Translator::Current().Revision() && format.box == GetNode()->Size();
}

void Text::ReportFaults() const {
    for (const char32_t code : layout->missing) {
        Diagnostics::ReportMissing("glyph",
                                   fmt::format("U+{:04X} in {}", static_cast<unsigned>(code), GetNode()->Path()));
    }
    if (layout->overflows)
        Diagnostics::Report(fmt::format("overflowing label: {} \"{}\"", GetNode()->Path(), PlainText()));
    // A long word may make its label shrink, but not below what a phone held at arm's length still reads: such a
    // word wants a shorter text or a label that lets it wrap.
    const float shownSize = format.size * layout->scale;
    if (!layout->overflows && layout->shrinksForAWord && format.size >= kSmallestReadable &&
        shownSize < kSmallestReadable - kTolerance) {
        Diagnostics::Report(
            fmt::format("word too long: {} \"{}\" at size {:.0f}", GetNode()->Path(), PlainText(), shownSize));
    }
    ReportUntranslated();
}

void Text::ReportUntranslated() const {
    if (sameInEveryLanguage || !Translator::Current().ChecksWords()) return;
    const std::string plain = PlainText();
    if (const std::string word = Translator::Current().Stranger(plain); !word.empty()) {
        Diagnostics::Report(fmt::format("untranslated label: {} \"{}\" ({})", GetNode()->Path(), plain, word));
    }
}

Rect Text::WorldBounds() const {
    Rect rect = GetNode()->LocalRect();
    // Text stays inside a closed box, which can therefore be culled without being laid out.
    if (rect.IsEmpty()) {
        const Vec2 extent = Layout().extent;
        rect.min += (rect.Size() - extent) * format.alignment;
        rect.max = rect.min + extent;
    }
    return GetNode()->ToWorld().Bounds(rect.Grown(kOverhang * format.size));
}

void Text::Draw(Painter& painter) {
    paint.color = GetColor();
    if (paint.color.a <= 0) return;
    Affine toWorld = GetNode()->ToWorld();
    toWorld.origin = toWorld.Point(GetNode()->LocalRect().min);
    painter.DrawText(Layout(), toWorld, paint);
}
