/*
 * Prints what the clerics of each concern stand for, chosen by the concern flags of the character.
 * All the text is in one constant table, where a row pairs a condition with up to six lines, and a
 * short loop walks it from top to bottom. Several concerns give several paragraphs in table order,
 * and a character without any gets nothing. A new concern therefore needs a new row and no new
 * code. Most rows stand alone, but the theft rows depend on each other: two of them hold
 * alternative openings for a sentence that a third one finishes.
 */
#include "stage4/magic/concern_paragraphs.h"

namespace stargen::stage4 {
namespace {

// Keeping the test and the text together means that the loop needs to know nothing about a
// particular concern. The rows below fill the members by position, so the condition has to stay
// first. The text is held as views of string literals, which last as long as the program, so
// nothing is copied and nobody has to free anything.
struct Paragraph {
    // Called with the character to decide whether the row applies. It can test more than a single
    // flag. Hate and cruelty are joined by "or" in one row, so a character with both flags gets
    // their common paragraph once, not twice. The openings for theft test the alignment as well as
    // the flag.
    Condition when;
    // Six is as many lines as the longest paragraphs have, such as those on freedom, peace, stars
    // and wine. A row with fewer strings leaves the remaining places as empty views: agriculture
    // fills one and leaves five. A seventh string in a row would not compile until this size is
    // raised. Since the loop skips empty views, a blank line inside a paragraph can't be had by
    // storing an empty string.
    std::array<std::string_view, 6> lines;
};

// The order of the rows is the order on the sheet. The three rows for theft have to stay together,
// openings first. A lawful good character gets "covert operatives use" and everyone else gets
// "thieves use", and both go on with "spells to accomplish thief-like activities". The two
// alignment tests are exact opposites, so one opening is printed and never both. A row put between
// them and the third would break into the sentence. Line breaks and indents are part of the
// strings, because the loop does no wrapping; a reworded paragraph has to be split by hand.
constexpr Paragraph paragraphs[] = {
    {WHEN(c.concernagriculture), {"/Agriculture clerics minister to farmers."}},
    {WHEN(c.concernancestors), {"/Clerics of ancestor sects preserve memories of the past."}},
    {WHEN(c.concernanimals), {"/Animal clerics aim to preserve species ", "  and see that all animals are treated humanely."}},
    {WHEN(c.concernapathy), {"/Clerics of apathy ridicule the aspirations of good people."}},
    {WHEN(c.concernartsy), {"/Art clerics promote painting and sculpture."}},
    {WHEN(c.concernathletics), {"/Sports clerics are promoters and referees."}},
    {WHEN(c.concernbeauty), {"/Clerics of beauty help people develop their talents."}},
    {WHEN(c.concernbigotry), {"/Clerics of bigotry focus on the wickedness of", "  non-believers, calling for their persecution."}},
    {WHEN(c.concernbirth), {"/Youth clerics are concerned with the safe and successful", "  delivery, protection, and nurturing of children."}},
    {WHEN(c.concerncities), {"/Town clerics emphasize civic duty and community spirit."}},
    {WHEN(c.concerncold), {"/Ice clerics minister during winter and in cold climates."}},
    {WHEN(c.concerncommerce), {"/Clerics of commerce minister to business folk."}},
    {WHEN(c.concerncommunications), {"/Communications clerics are diplomats and talkers."}},
    {WHEN(c.concerncrafts), {"/Craft clerics promote manufacture and appreciation ", "  of useful items, and exchanges of ideas and techniques."}},
    {WHEN(c.concernhate || c.concerncruelty), {"/\"Hate\" and \"cruelty\" clerics are \"advocate of excellence.\"", "  They especially loathe good clergy, rangers and paladins."}},
    {WHEN(c.concerndarkness), {"/Clerics of darkness and the night preach reverence and awe", "  for sleep, dreams, and the mysteries of the night."}},
    {WHEN(c.concerndawn), {"/Clerics of dawn are friends of good living creatures,", "  and implacable foes of the creatures of darkness and evil.", "  They are a joyful, charming class of ministers."}},
    {WHEN(c.concerndeath), {"/Death clerics range from those who assist the dying,", "  to those who advocate non-interference with nature,", "  to crazed killers who would destroy all living creatures."}},
    {WHEN(c.concerndestiny), {"/Destiny clerics assure the faithful that fate makes sense."}},
    {WHEN(c.concerndisease), {"/Disease clerics spread illness and ignorance by any means."}},
    {WHEN(c.concernearth), {"/Earth clergy appreciate the beauty of the earth,", "  its mountains and caves, and so forth.", "They check vs. intelligence to detect sloping passageways"}},
    {WHEN(c.concernfertility), {"/Fertility clerics have various skills."}},
    {WHEN(c.concernfire), {"/Fire clerics are various kinds of mystics."}},
    {WHEN(c.concernfishing), {"/Fisher clergy minister to fisher-folk."}},
    {WHEN(c.concernfreedom), {"/Freedom clergy are liberation theologians, who aim", "  to free prisoners and captives by any means.", "They excel both as guerilla raiders, and as", "  the best helpers of newly-released offenders.", "If they are interested in government, they will", "  promote liberty for all, so long as none are harmed."}},
    {WHEN(c.concernfreshwater), {"/Fresh-water ministers care for lake and river communities."}},
    {WHEN(c.concerngreed), {"/Clerics of greed promote selfish accumulation of expensive,", "  needless goods and property \"as the means to fulfillment\"."}},
    {WHEN(c.concernguardianship), {"/Guardian clerics protect causes and endangered persons."}},
    {WHEN(c.concernhealing), {"/Clerics specializing in healing focus on", "  curing wounds, diseases, and poisoning.", "They are teachers of medicine and practical first-aid.", "They can recognize types of diseases and poisonings."}},
    {WHEN(c.concernhunting), {"/Hunt priests minister to hunters."}},
    {WHEN(c.concernignorance), {"/Clerics of ignorance try to suppress all education,", "  free inquiry, and scientific endeavor.", "  They claim the noblest motives, of course."}},
    {WHEN(c.concernjustice), {"/Justice clerics minister in the judicial system,", "  or perhaps act outside of it."}},
    {WHEN(c.concernkindness), {"/Kindness clerics are nice."}},
    {WHEN(c.concernknowing), {"/Clerics of knowledge are scholars and teachers."}},
    {WHEN(c.concernlight), {"/Clerics of light are friends of life, patrons of magic,", "  proponents of logical thinking, and enemies of the undead."}},
    {WHEN(c.concernliterature), {"/Clerics of literature teach the young to read and write,", "  and promote and support writers and poets."}},
    {WHEN(c.concernlove), {"/Clerics of love promote love whenever possible,", "  whether between young lovers, husband and wife,", "  parents and children, or among close friends.", "It is possible that these clerics have special abilities", "  which are not usually described in RWS game books."}},
    {WHEN(c.concernluck), {"/Clergy of good luck will pray that their followers be lucky,", "  but their preaching shows they know much luck is self-made.", "They help the faithful to work hard and understand situations."}},
    {WHEN(c.concernlust), {"/Clerics of lust exhort others to have many love affairs", "  without any commitment or caring, \"for self-fulfillment\"."}},
    {WHEN(c.concernmadness), {"/Clerics of madness are incurably insane,", "  and seek to promote this in others."}},
    {WHEN(c.concernsanity), {"/Mental health clerics care for the deranged"}},
    {WHEN(c.concernmagic), {"/Clerics of magic care for the spiritual lives of wizards,", "  and serve as scholars of the magical arts.", "They may use magic items and scroll reserved for wizards."}},
    {WHEN(c.concernmarriage), {"/Marriage clerics serve as promoters of family life,", "  and as effective marriage counsellors."}},
    {WHEN(c.concernmetalworking), {"/Metalworker clerics promote metallurgy and smithcrafting.", "  They can accurately appraise the value of metal goods."}},
    {WHEN(c.concernmisfortune), {"/Clerics of misfortune belong to various weird sects.", "  They exhort their followers to superstitious practices."}},
    {WHEN(c.concernmissions), {"/Missionary clergy seek to improve the cultural, moral,", "  theological and philosophic outlook of those they proselytize.", "All of these clergy can read and write, and can teach others."}},
    {WHEN(c.concernmoon), {"/Moon clergy celebrate the mysteries of inspiration,", "  magic, and nighttime, by the light of the moon(s)."}},
    {WHEN(c.concernmusic), {"/Clerics of music and dancing promote these arts.", "  All can play music, and most sing and/or dance."}},
    {WHEN(c.concernnature), {"/Nature cleric emphasize people's place in nature,", "  and preach eloquently around this subject."}},
    {WHEN(c.concernoceans), {"/Ocean ministers generally serve mariners and those", "  who base their livelihoods on the oceans."}},
    {WHEN(c.concernoracles), {"/Oracle clergy specialize in viewing the future,", "  with an eye to helping people make wise decisions.", "They often join adventuring parties, sometimes just", "  to see if things work out according to their visions."}},
    {WHEN(c.concernpeace), {"/Peace clerics prefer all conflicts to be settled without violence.", "  They are not stupid, and know that all fights cannot be avoided.", "  Player-character peace clerics should be party spokespersons.", "They must be prepared to justify any use of lethal force, and", "  some are able to use any hand-held weapon for", "  non-lethal combat.  (Check with your referee.)"}},
    {WHEN(c.concernphilosophy), {"/Philosopher-clerics are deep thinkers who encourage", "  all people to examine their beliefs thoughtfully.", "All are teachers, and all know the world's beliefs well."}},
    {WHEN(c.concernrepentance), {"/Clerics who focus on repentance are those who try hardest", "  to reach people who have messed up their lives badly.", "They prefer to take evildoers alive when this is feasible.", "All have a solid knowledge of world faiths and cultural perspectives."}},
    {WHEN(c.concernsky), {"/Sky clerics are inspired to reverence by the sight of the sky.", "They tend to lofty ideals and large perspectives, and may seem aloof.", "  Many of these clerics also have great knowledge of the outer planes."}},
    {WHEN(c.concernstars), {"/Star clerics are moved to awe by the beauty of the night sky,", "  or by contemplating the vast expanse of space.", "  They often seem detached from the affairs of the world.", "These clerics exercise various ministries, mostly gentle ones.", "  All of them know both astronomy and navigation.", "  Many have great knowledge of the various inner and outer planes."}},
    {WHEN(c.concernstorms), {"/Storm clergy are bold, tough, and rowdy.", "  All know weather-lore well.  Most are primitives."}},
    {WHEN(c.concernstrength), {"/Clerics who celebrate physical strength also are", "  interested in promoting athletics and community health."}},
    {WHEN(c.concernsun), {"/Sun clerics are devoted to magic, healing, inspiration and life.", "  They work to promote these concerns among the faithful.", "  All are good observers and intelligence-gatherers."}},
    {WHEN(c.concerntheft && c.alignment == aligncode::LawfulGood), {"/Clerics who minister primarily among covert operatives use"}},
    {WHEN(c.concerntheft && c.alignment != aligncode::LawfulGood), {"/Clerics who minister primarily among thieves use"}},
    {WHEN(c.concerntheft), {"  spells to accomplish thief-like activities.", "These clerics are witty, charming, and intelligent."}},
    {WHEN(c.concerntime), {"/Time clerics exhort all the faithful to make", "  the best use of their lives, and remind", "  everyone of the inevitability of change.", "They are all very interested in history of all kinds."}},
    {WHEN(c.concerntravel), {"/Travel clerics maintain inns and hostels,", "  and work to improve the conditions of roads.", "They excel at languages, and have many travel-based spells."}},
    {WHEN(c.concerntrickery), {"/Trickster clerics range from military tacticians", "  and illusionists to the vilest scoundrels."}},
    {WHEN(c.concerntyranny), {"/Clerics of tyranny seek a dictatorship with", "  their sect as the preferred state religion.", "They are often official clergy of bad governments."}},
    {WHEN(c.concernvanity), {"/Clerics of vanity exhort their followers to", "  \"cultivate personal excellence\" to the exclusion", "  of forgiveness, kindness, humility, and love."}},
    {WHEN(c.concernvengeance), {"/Clerics of vengeance assist blood feuds, vigilante justice,", "  and those who take the law into their own hands.", "Depending on alignment, there are many possible attitudes."}},
    {WHEN(c.concernwar), {"/War clerics may be military chaplains, patriotic ministers,", "  or the vilest warmongers.  All aim for excellence as soldiers."}},
    {WHEN(c.concernwealth), {"/Clerics of wealth and prosperity aim to increase the", "  community's standard of living, and guide the", "  faithful in the right use of their wealth."}},
    {WHEN(c.concernwilderness), {"/Wilderness clerics can identify plants and animals", "  from their familiar terrain with complete accuracy.", "Wilderness clerics can pass tracklessly through any terrain,", "  and can ask plants to move aside for them."}},
    {WHEN(c.concernwind), {"/Wind clergy are playful souls who are", "  inspired by zephyrs and windstorms.", "They often go sailing or adventuring,", "  and they know weather lore."}},
    {WHEN(c.concernwine), {"/Wine clerics exercise a variety of ministries", "  within the winemaking and drinking communities.", "They appreciate the fine qualities of the grape,", "  and know their wines well.", "They can always hold their liquor,", "  and care for those who cannot."}},
};

}  // namespace

// Writes no heading and no blank line before, between or after the paragraphs, so such spacing is
// up to the caller. Neither class nor level is checked: a flag that is set brings its paragraph,
// whoever the character is. Since the character is only read and nothing is remembered between
// calls, a second call would write the same text again.
void concernparagraphs(const Character& c, Writer& sheet) {
    // Goes through the whole table each time. A character concerned with both fire and dawn reads
    // about dawn first, because that row comes earlier. The reference avoids copying a condition
    // and six views for each row.
    for (const Paragraph& paragraph : paragraphs) {
        // A row that doesn't apply is passed over, and a row that does apply doesn't end the
        // search. That matters for more than characters with several concerns: theft alone needs
        // two matching rows, the opening and the shared remainder, and stopping at the first match
        // would leave its sentence hanging.
        if (!paragraph.when(c)) continue;
        // Visits all six places, whether the row filled them or not. Taking each view by value is
        // cheap, as it is only a pointer and a length, and the characters themselves stay where
        // they are.
        for (const std::string_view line : paragraph.lines) {
            // Without this test each unused place would be printed as a blank line, and the single
            // line on agriculture would trail five of them. The strings of a row fill its places
            // from the front, so the skipped ones are all at the end and no gap is closed up
            // inside a paragraph.
            if (!line.empty()) sheet.line(line);
        }
    }
}

}  // namespace stargen::stage4
