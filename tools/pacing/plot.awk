# Reads the bot's diaries and prints an SVG of stage against time: a strip for each seed, one above the other on one
# clock and one scale, so that the curves do not hide each other; a dot for each lost boss, and each vacation's stage
# over its peak.

BEGIN {
    WIDTH = 760; LEFT = 56; RIGHT = 730; TOP = 34
    STRIP = 112; GAP = 14
    count = split(seeds, seed, " ")
    BOTTOM = TOP + count * (STRIP + GAP) - GAP
    HEIGHT = BOTTOM + 62
    # An hour a grid line, or two over a long run.
    GRID_HOURS = seconds > 10 * 3600 ? 2 : 1
    # The scale reaches the highest stage of any seed, on a grid line; no more than five of them to a strip.
    topStage = vacation + 40
    for (i = 1; i <= count; i++) topStage = Highest(seed[i] ".played.tsv", Highest(seed[i] ".opening.tsv", topStage))
    split("50 100 200 500 1000 2000 5000", steps, " ")
    for (i = 1; (GRID_STAGES = steps[i]) * 5 < topStage && i < 7; i++) continue
    topStage = int((topStage + GRID_STAGES - 1) / GRID_STAGES) * GRID_STAGES
    colors = split("#e0642a #2f78d0 #3e9a3a #9a55c8 #c8356e", color, " ")

    printf "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' font-family='sans-serif' font-size='13'>\n",
           WIDTH, HEIGHT
    printf "<rect width='%d' height='%d' fill='#fffaf0'/>\n", WIDTH, HEIGHT
    Label(LEFT, TOP - 14, "start", "#2b2135", 13, "Stage against time, a strip for each seed on one scale")
    for (i = 1; i <= count; i++) {
        stripTop = TOP + (i - 1) * (STRIP + GAP)
        DrawStrip(seed[i], color[(i - 1) % colors + 1])
    }
    DrawClock()
    print "</svg>"
}

function Highest(file, top) {
    while ((getline < file) > 0) if ($2 == "stage" && $3 > top) top = $3
    close(file)
    return top
}

function X(at) { return LEFT + (RIGHT - LEFT) * at / seconds }
function Y(stage) { return stripTop + STRIP - STRIP * stage / topStage }

function Label(x, y, anchor, fill, size, text) {
    printf "<text x='%d' y='%d' text-anchor='%s' fill='%s' font-size='%d'>%s</text>\n", x, y, anchor, fill, size, text
}

function DrawClock(    hour) {
    for (hour = 0; hour * 3600 <= seconds; hour += GRID_HOURS)
        Label(X(hour * 3600), BOTTOM + 18, "middle", "#2b2135", 12, hour)
    Label((LEFT + RIGHT) / 2, BOTTOM + 36, "middle", "#2b2135", 13, "Hours of play")
    Label((LEFT + RIGHT) / 2, BOTTOM + 54, "middle", "#2b2135", 11,
          "Dots are lost bosses, numbers each vacation's stage; the dashed line is where the vacation opens")
}

# One seed: its grid, the stage at which the vacation opens, and the opening and the future that plays on from it on
# one clock.
function DrawStrip(name, ink,    stage, hour, curve) {
    printf "<rect x='%d' y='%d' width='%d' height='%d' fill='#fffdf7' stroke='#e4dccb'/>\n", LEFT, stripTop,
           RIGHT - LEFT, STRIP
    for (stage = GRID_STAGES; stage < topStage; stage += GRID_STAGES)
        printf "<path d='M%d %.1fH%d' stroke='#efe7d6'/>\n", LEFT, Y(stage), RIGHT
    for (hour = GRID_HOURS; hour * 3600 < seconds; hour += GRID_HOURS)
        printf "<path d='M%.1f %dV%d' stroke='#efe7d6'/>\n", X(hour * 3600), stripTop, stripTop + STRIP
    # The top of the scale is left to the strip's edge: its figure would crowd the strip above.
    for (stage = 0; stage < topStage; stage += GRID_STAGES) Label(LEFT - 6, Y(stage) + 4, "end", "#2b2135", 11, stage)
    printf "<path d='M%d %.1fH%d' stroke='#2b2135' stroke-dasharray='5 4' stroke-opacity='0.6'/>\n", LEFT,
           Y(vacation), RIGHT
    Label(RIGHT + 4, Y(vacation) + 4, "start", "#2b2135", 10, vacation)
    Label(LEFT + 8, stripTop + 16, "start", ink, 13, "seed " name)

    peak = 0; lastMark = -1e9
    curve = sprintf("M%d %.1f", LEFT, Y(0))
    curve = DrawDiary(name ".opening.tsv", 0, ink, curve)
    curve = DrawDiary(name ".played.tsv", opening + 10, ink, curve)
    printf "<path d='%sH%d' fill='none' stroke='%s' stroke-width='1.3'/>\n", curve, RIGHT, ink
}

function DrawDiary(file, offset, ink, curve,    at, x) {
    while ((getline < file) > 0) {
        at = $1 + offset
        if ($2 == "stage") {
            curve = curve sprintf("H%.1fV%.1f", X(at), Y($3))
            if ($3 > peak) peak = $3
        }
        if ($2 == "boss-lost") printf "<circle cx='%.1f' cy='%.1f' r='1.6' fill='%s'/>\n", X(at), Y($3), ink
        # Each vacation's stage over its peak, where there is room beside the last one's.
        if ($2 == "vacation") {
            x = X(at)
            if (x - lastMark >= 24) {
                Label(x, Y($3) - 4, "middle", "#2b2135", 10, $3)
                lastMark = x
            }
        }
    }
    close(file)
    return curve
}
