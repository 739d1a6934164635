# Reads the bot's diaries and prints a Markdown table of the pacing goals, one column for each seed.
# What misses its goal is in bold, and makes the exit status 1.

BEGIN {
    MINUTE = 60
    HOUR = 3600
    NEVER = 1e9
    # The wall is where twenty minutes first bring fewer than five stages.
    WALL_SECONDS = 20 * MINUTE
    WALL_STAGES = 5
    # A night away is worth more than an hour of play from where the player left, and less than three.
    NIGHT_LEAST = HOUR
    NIGHT_MOST = 3 * HOUR
    EARLY_HOURS = 8
    # Never so long without news in the first ten hours.
    NEWS_HOURS = 10
    NEWS_SECONDS = 30 * MINUTE
    # Each mode is played within this of its opening, and then at least once a day.
    MODE_WAIT = HOUR
    MODE_GAP = 24 * HOUR
    hours = int(seconds / HOUR + 0.5)
    modeCount = split("mine adventure raid boss-challenge colosseum", modes, " ")
    # The diary's event for one play of each.
    play["mine"] = "mine"; play["adventure"] = "adventure-claim"; play["raid"] = "raid"
    play["boss-challenge"] = "boss-challenge"; play["colosseum"] = "colosseum"

    count = split(seeds, seed, " ")
    for (i = 1; i <= count; i++) {
        header = header " Seed " seed[i] " |"
        rule = rule "---|"
        ReadOpening(seed[i] ".opening.tsv")
        ReadNight(seed[i] ".opening.tsv", seed[i] ".played.tsv", seed[i] ".away.tsv", seed[i] ".night")
        ReadVacations(seed[i] ".opening.tsv", 0)
        ReadVacations(seed[i] ".played.tsv", opening + 10)
        ReadLife(seed[i] ".opening.tsv", 0)
        ReadLife(seed[i] ".played.tsv", opening + 10)
        Judge()
        JudgeVacations()
        JudgeNews()
        JudgeModes()
        JudgePurse()
    }
    print "| Goal |" header
    print "|---|" rule
    for (i = 1; i <= goals; i++) print "| " goal[i] " |" cells[goal[i]]
    exit missed
}

function ReadOpening(file,    lastDeed) {
    split("", first)
    stages = losses = longestLull = vacations = runStages = 0
    while ((getline < file) > 0) {
        if (!($2 in first)) first[$2] = $1
        if (!(($2 " " $3) in first)) first[$2 " " $3] = $1
        # The wall is looked for before the first vacation, which starts the stages again.
        if ($2 == "vacation") vacations++
        if ($2 == "stage" && vacations == 0) {
            reachedAt[++stages] = $1
            reached[stages] = $3
            if ($3 > 1 && !("boss" in first)) first["boss"] = $1
        }
        if ($2 == "boss-lost" && $3 < vacation) losses++
        # Taps, turbos and the fairy are always to be had, so they do not end a lull; a lesson's step does.
        if ($2 ~ /^(line|line-price|levels|merge|forge|skill-draw|claim|lesson)$/ && lastDeed < HOUR / 2) {
            if ($1 - lastDeed > longestLull) longestLull = $1 - lastDeed
            lastDeed = $1
        }
    }
    if (lastDeed < HOUR / 2) longestLull = NEVER
    close(file)
}

# The night was left from a moment of the game (measure.sh, in seconds from the new game), which the played game goes
# on from. What the night is worth is how long the player, had they stayed, would have played on from that moment
# before the factory took in as much gold as the night paid: through the wall, the vacation and the climb past the
# night's stage. Gold grows 1.2 times a stage, so a ratio of gold over a fixed hour reads the stage that hour ends at
# (hundreds over the hour at the wall, hundredths over the hour after it); the time it takes to match reads the same
# at every stage.
function ReadNight(early, played, away, night,    from) {
    awayGold = spentSince = 0
    worthAt = NEVER
    if ((getline from < night) <= 0) from = 0
    while ((getline < away) > 0) if ($2 == "away-gold") awayGold = $3
    NightGold(early, from, 0)
    NightGold(played, from, opening + 10)
    close(night)
    close(away)
}

function NightGold(file, from, offset,    at) {
    while ((getline < file) > 0) {
        at = $1 + offset
        if (($2 != "levels" && $2 != "line-price") || at <= from || worthAt < NEVER) continue
        spentSince += $3
        if (awayGold > 0 && spentSince >= awayGold) worthAt = at - from
    }
    close(file)
}

# Each vacation's time, stage and medals, and each run's purchases, on one clock from the new game on.
function ReadVacations(file, offset,    at) {
    if (offset == 0) {
        split("", vacationAt); split("", vacationStage); split("", vacationMedals)
        split("", backAt); split("", boughtAt); split("", restartAt)
        vacations = 0
    }
    while ((getline < file) > 0) {
        at = $1 + offset
        if ($2 == "vacation") {
            vacationAt[++vacations] = at
            vacationStage[vacations] = $3
        }
        # The run starts again when the welcome back says what the vacation paid, after its cut scene.
        if ($2 == "vacation-medals") { vacationMedals[vacations] = $3; restartAt[vacations] = at }
        if ($2 == "stage" && vacations > 0 && !(vacations in backAt) && $3 >= vacationStage[vacations]) backAt[vacations] = at
        if ($2 ~ /^(line|line-price|levels)$/ && vacations > 0 && !(vacations in boughtAt)) boughtAt[vacations] = at
    }
    close(file)
}

# A run is back when it reaches the stage at which the last one ended, within half that last run's time. The climb
# after the last vacation counts too: back already, as any other; still under way at the end, it is no miss yet while it
# has taken at most half the last run, and one already where it has taken more (it reads at least that much).
function JudgeVacations(    k, last, climb, back, slowest, slowestEarly, openEarly, openLate, gain, least, slowestBuy,
                            wait, list, early) {
    Record("First vacation, between 60:00 and 120:00", vacations ? Clock(vacationAt[1]) : "never",
           vacations && vacationAt[1] >= HOUR && vacationAt[1] <= 2 * HOUR)
    Record("Its stage, 121 to 140", vacations ? vacationStage[1] : "none",
           vacations && vacationStage[1] >= 121 && vacationStage[1] <= 140)
    for (k = 1; k <= vacations && vacationAt[k] <= EARLY_HOURS * HOUR; k++) early = k
    Record("Vacations in the first eight hours, at least 4", early + 0, early >= 4)
    Record("Vacations in " hours " hours", vacations, 1)
    slowest = slowestEarly = 0; openEarly = openLate = 0; least = NEVER; slowestBuy = 0
    for (k = 1; k <= vacations; k++) {
        last = vacationAt[k] - (k > 1 ? vacationAt[k - 1] : 0)
        back = k in backAt
        # A run that ended in a vacation without coming back is a miss however short it was.
        if (!back && k < vacations) { slowest = slowestEarly = NEVER; continue }
        climb = ((back ? backAt[k] : seconds) - vacationAt[k]) / last
        if (!back && climb <= 0.5) continue
        if (climb > slowest) { slowest = climb; openLate = !back }
        # The climbs back from the vacations of the first eight hours, as the goal has it.
        if (k <= early && climb > slowestEarly) { slowestEarly = climb; openEarly = !back }
    }
    for (k = 2; k <= vacations; k++) {
        gain = vacationStage[k] - vacationStage[k - 1]
        if (gain < least) least = gain
    }
    for (k = 1; k <= vacations; k++) {
        wait = (k in boughtAt ? boughtAt[k] : NEVER) - (k in restartAt ? restartAt[k] : vacationAt[k])
        if (wait > slowestBuy) slowestBuy = wait
    }
    Record("Back at the last vacation's stage within half the last run, after those of the first eight hours",
           Climb(slowestEarly, openEarly), slowestEarly <= 0.5)
    Record("The same after every vacation", Climb(slowest, openLate), slowest <= 0.5)
    Record("Each vacation at least 5 stages past the last", least >= NEVER ? "none" : "+" least,
           least < NEVER && least >= 5)
    Record("A purchase within 0:30 of each restart", vacations ? Clock(slowestBuy) : "none", slowestBuy <= 30)
    for (k = 1; k <= vacations; k++)
        list = list (k > 1 ? "<br>" : "") Clock(vacationAt[k]) ", " vacationStage[k] ", " vacationMedals[k] "m"
    cells["Vacations: minute, stage, medals"] = cells["Vacations: minute, stage, medals"] " " list " |"
    if (!("Vacations: minute, stage, medals" in listed)) {
        listed["Vacations: minute, stage, medals"] = 1
        goal[++goals] = "Vacations: minute, stage, medals"
    }
}

# The whole game on one clock: the news that ends a stretch of nothing new, the modes' openings and plays, the
# jewels by source and the purse.
function ReadLife(file, offset,    at, name) {
    if (offset == 0) {
        split("", opened); split("", plays); split("", firstPlay); split("", lastPlay); split("", longestGap)
        split("", earned); split("", spent); split("", purse); split("", gone); split("", goneBefore)
        best = lastNews = longestQuiet = 0
    }
    while ((getline < file) > 0) {
        at = $1 + offset
        if ($2 ~ /-open$/) {
            name = substr($2, 1, length($2) - 5)
            if (!(name in opened)) opened[name] = at
        }
        for (name in play) {
            if ($2 != play[name]) continue
            if (name in lastPlay && at - lastPlay[name] > longestGap[name]) longestGap[name] = at - lastPlay[name]
            if (!(name in firstPlay)) firstPlay[name] = at
            lastPlay[name] = at
            plays[name]++
        }
        if ($2 ~ /^jewels-earned:/) earned[substr($2, 15)] += $3
        if ($2 ~ /^jewels-spent:/) spent[substr($2, 14)] += $3
        if ($2 ~ /^purse:/) {
            name = substr($2, 7)
            if (!(("purse " name) in first)) first["purse " name] = $3
            purse[name] = $3
        }
        # What has gone of it since the game began: each diary counts from its own start.
        if ($2 ~ /^purse-gone:/) gone[substr($2, 12)] = $3 + (offset > 0 ? goneBefore[substr($2, 12)] : 0)
        if ($2 ~ /^purse-gone:/ && offset == 0) goneBefore[substr($2, 12)] = $3
        if (at > NEWS_HOURS * HOUR) continue
        # A stage is news only as a new record; a line bought, a level, a mode or a goal always is.
        if (($2 == "stage" && $3 > best) || $2 ~ /^(line|line-price|player-level|goal)$/ || $2 ~ /-open$/) {
            if ($2 == "stage") best = $3
            if (at - lastNews > longestQuiet) { longestQuiet = at - lastNews; quietFrom = lastNews }
            lastNews = at
        }
    }
    close(file)
}

# Up to the end of the first ten hours, or of the hours measured when they are fewer.
function JudgeNews(    quiet, end) {
    quiet = longestQuiet
    end = seconds < NEWS_HOURS * HOUR ? seconds : NEWS_HOURS * HOUR
    if (end - lastNews > quiet) { quiet = end - lastNews; quietFrom = lastNews }
    Record("Longest stretch of the first " NEWS_HOURS " hours with nothing new, under 30:00",
           Clock(quiet) " from " Clock(quietFrom), quiet < NEWS_SECONDS)
}

# Each mode: its opening, the wait for its first play, its plays and the longest time between two of them; after the
# last play, the time to the end counts as a gap too.
function JudgeModes(    k, name, wait, gap, shown) {
    for (k = 1; k <= modeCount; k++) {
        name = modes[k]
        if (!(name in opened)) {
            Record("Mode " name ": opened, first play, plays, longest gap", "never opened", 1)
            continue
        }
        wait = (name in firstPlay ? firstPlay[name] : NEVER) - opened[name]
        gap = name in lastPlay ? longestGap[name] : NEVER
        if (name in lastPlay && seconds - lastPlay[name] > gap) gap = seconds - lastPlay[name]
        shown = Clock(opened[name]) ", +" Clock(wait) ", " plays[name] + 0 ", " Clock(gap)
        Record("Mode " name ": opened, first play, plays, longest gap", shown,
               wait <= MODE_WAIT && (gap <= MODE_GAP || seconds - opened[name] < MODE_GAP))
    }
}

# Jewels by source over the whole run, and the currencies of which nothing ever went while they grew.
function JudgePurse(    name, list, total) {
    list = ""; total = 0
    for (name in earned) { list = list (list == "" ? "" : "<br>") name " " earned[name]; total += earned[name] }
    Record("Jewels earned, by source", list == "" ? "none" : list "<br>all " total, 1)
    list = ""; total = 0
    for (name in spent) { list = list (list == "" ? "" : "<br>") name " " spent[name]; total += spent[name] }
    Record("Jewels spent, by source", list == "" ? "none" : list "<br>all " total, 1)
    list = ""
    for (name in purse) {
        if (!gone[name] && purse[name] > first["purse " name])
            list = list (list == "" ? "" : ", ") name " " purse[name]
    }
    Record("Currencies that only pile up, none", list == "" ? "none" : list, list == "")
}

function FindWall(    from, to) {
    wallAt = NEVER
    wallStage = 0
    for (from = to = 1; from <= stages && reachedAt[from] + WALL_SECONDS <= opening; from++) {
        while (to < stages && reachedAt[to + 1] <= reachedAt[from] + WALL_SECONDS) to++
        if (reached[to] - reached[from] >= WALL_STAGES) continue
        wallAt = reachedAt[from]
        wallStage = reached[from]
        return
    }
}

function Judge() {
    Within("First line within 0:30", "line 1", 30)
    Within("First boss within 3:00", "boss", 3 * MINUTE)
    Within("Second line within 6:00", "line 2", 6 * MINUTE)
    Within("Fourth line within 60:00", "line 4", HOUR)
    Within("Merge board within 10:00", "merge-board", 10 * MINUTE)
    Within("Skills within 25:00", "skills", 25 * MINUTE)
    Record("Longest lull of the first half hour, under 2:00", Clock(longestLull), longestLull < 2 * MINUTE)
    Record("Bosses lost before stage " vacation ", at least 2", losses, losses >= 2)
    FindWall()
    Record("The wall, between 60:00 and 120:00", Clock(wallAt), wallAt >= HOUR && wallAt <= 2 * HOUR)
    Record("Its stage, up to 20 past " vacation, wallStage, wallStage > vacation && wallStage <= vacation + 20)
    Record("Play that spends the gold of 8 h away, between " Clock(NIGHT_LEAST) " and " Clock(NIGHT_MOST),
           Clock(worthAt), worthAt >= NIGHT_LEAST && worthAt <= NIGHT_MOST)
}

function Within(name, event, limit,    at) {
    at = (event in first) ? first[event] : NEVER
    Record(name, Clock(at), at <= limit)
}

function Record(name, shown, holds) {
    if (!(name in cells)) goal[++goals] = name
    cells[name] = cells[name] " " (holds ? shown : "**" shown "**") " |"
    if (!holds) missed = 1
}

function Clock(at) {
    return at >= NEVER ? "never" : sprintf("%d:%02d", at / MINUTE, at % MINUTE)
}

# The slowest climb's share of the run before; one still under way at the end has taken at least that.
function Climb(share, open,    shown) {
    shown = sprintf("%.2f", share)
    # A hair over half reads as half in two places, which would hide the miss.
    if (shown == "0.50" && share > 0.5) shown = sprintf("%.3f", share)
    return (open ? "at least " : "") shown
}

function Ratio(part, whole) {
    return whole > 0 ? sprintf("%.2f", part / whole) : "none"
}
