# Reads the bot's diaries and prints an SVG of stage against time: a curve for each seed, a dot for each lost boss.

BEGIN {
    LEFT = 56; RIGHT = 740; TOP = 44; BOTTOM = 372
    # An hour a grid line, or two over a long run.
    GRID_MINUTES = seconds > 10 * 3600 ? 120 : 60
    count = split(seeds, seed, " ")
    # The axis reaches the highest stage of any seed, on a grid line; no more than ten of them.
    topStage = vacation + 40
    for (i = 1; i <= count; i++) topStage = Highest(seed[i] ".played.tsv", Highest(seed[i] ".opening.tsv", topStage))
    split("40 100 200 500 1000 2000 5000", steps, " ")
    for (i = 1; (GRID_STAGES = steps[i]) * 10 < topStage && i < 7; i++) continue
    topStage = int((topStage + GRID_STAGES - 1) / GRID_STAGES) * GRID_STAGES
    colors = split("#e0642a #2f78d0 #3e9a3a #9a55c8 #c8356e", color, " ")

    print "<svg xmlns='http://www.w3.org/2000/svg' width='760' height='420' font-family='sans-serif' font-size='13'>"
    print "<rect width='760' height='420' fill='#fffaf0'/>"
    DrawGrid()
    for (i = 1; i <= count; i++) DrawGame(seed[i], color[(i - 1) % colors + 1], RIGHT - 64 * (count - i))
    print "</svg>"
}

function Highest(file, top) {
    while ((getline < file) > 0) if ($2 == "stage" && $3 > top) top = $3
    close(file)
    return top
}

function X(at) { return LEFT + (RIGHT - LEFT) * at / seconds }
function Y(stage) { return BOTTOM - (BOTTOM - TOP) * stage / topStage }

function Label(x, y, anchor, fill, text) {
    printf "<text x='%d' y='%d' text-anchor='%s' fill='%s'>%s</text>\n", x, y, anchor, fill, text
}

function DrawGrid(    stage, minute) {
    for (stage = 0; stage <= topStage; stage += GRID_STAGES) {
        printf "<path d='M%d %.1fH%d' stroke='#e4dccb'/>\n", LEFT, Y(stage), RIGHT
        Label(LEFT - 8, Y(stage) + 4, "end", "#2b2135", stage)
    }
    for (minute = 0; minute * 60 <= seconds; minute += GRID_MINUTES)
        Label(X(minute * 60), BOTTOM + 18, "middle", "#2b2135", minute)
    printf "<path d='M%d %.1fH%d' stroke='#2b2135' stroke-dasharray='5 4'/>\n", LEFT, Y(vacation), RIGHT
    Label(LEFT + 6, Y(vacation) - 6, "start", "#2b2135", "vacation")
    Label(LEFT, TOP - 16, "start", "#2b2135", "Stage (dots are lost bosses)")
    Label((LEFT + RIGHT) / 2, BOTTOM + 38, "middle", "#2b2135", "Minutes of play")
}

# The opening, and the future that plays on from it, on one clock.
function DrawGame(name, ink, legendX,    curve) {
    curve = sprintf("M%d %d", LEFT, BOTTOM)
    curve = DrawDiary(name ".opening.tsv", 0, ink, curve)
    curve = DrawDiary(name ".played.tsv", opening + 10, ink, curve)
    printf "<path d='%sH%d' fill='none' stroke='%s' stroke-width='1.3'/>\n", curve, RIGHT, ink
    Label(legendX, TOP - 16, "end", ink, "seed " name)
}

function DrawDiary(file, offset, ink, curve,    at) {
    while ((getline < file) > 0) {
        at = $1 + offset
        if ($2 == "stage") curve = curve sprintf("H%.1fV%.1f", X(at), Y($3))
        if ($2 == "boss-lost") printf "<circle cx='%.1f' cy='%.1f' r='2' fill='%s'/>\n", X(at), Y($3), ink
    }
    close(file)
    return curve
}
