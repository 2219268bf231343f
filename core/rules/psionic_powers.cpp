/*
 * Holds the psionic powers as constant lists, one for each pairing of kind and discipline, and
 * keeps the record of which of them a character has gained. A power is named by kind, discipline
 * and a position that counts from 1, and that same position picks its cell in the character, so
 * the order of the rows is part of the data. powersof and researchpower hand out such names with a
 * pointer into the lists; gainpower stores a level under one, and gainedat reads it back. Research
 * entries get a second record, by level, which researchedat reads. Prerequisites, levels and
 * alignments are only stated here, not enforced.
 */
#include "core/rules/psionic_powers.h"

#include <span>

namespace stargen {
namespace {

// The positions in these lists are part of the hand-off record: an entry is never moved or removed.

constexpr PowerEntry clairsentiencesciences[] = {
    {.text = "Aura Sight (7;9/3)"},
    {.text = "Clairaudience (8;5/2)"},
    {.text = "Clairvoyance (7;5/2)"},
    {.text = "Object Reading (7;12/6)"},
    {.text = "Precognition (8;18/10)"},
    {.text = "Sensitivity to Psychic Impressions (8;5/3)"},
    {.text = "Cosmic Awareness [WW] (7;12/6)",
     .needs = {"Clairaudience", "Clairvoyance", "Detection"},
     .level = 10,
     .primaryonly = true},
    {.text = "Detection [WW] (9;8/3)"},
    {.text = "Spirit Lore [WW] (7;13/5)", .needs = {"Spirit Sense"}},
    {.text = "True Sight [WW] (8;10/4)", .needs = {"Danger Sense"}},
    {.text = "Appraise (6;14/6)"},
    {.text = "Subjective Reality [WW] (8;14/7)", .level = 8},
    {.text = "Psychic Clone (6;16/6)", .needs = {"Clairaudience", "Clairvoyance"}, .level = 5},
    {.text = "[Research Clairsentience] ( ? )"},
};

// The names in `needs` are bare, while `text` carries tags and figures as well, so comparing the
// two as whole strings finds nothing. Comparing only the beginning finds too much: "Teleport" also
// begins "Teleport Other" and "Teleport Object". A prerequisite may be of the other kind, as here
// with "Soften" and "Levitation", which are devotions.
constexpr PowerEntry psychokinesissciences[] = {
    {.text = "Create Object (6;7/3)", .needs = {"Telekinesis"}},
    {.text = "Detonate (5;15/5)", .needs = {"Telekinesis", "Molecular Agitation"}},
    {.text = "Disintegration (7;30/10)", .needs = {"Telekinesis", "Soften"}},
    {.text = "Molecular Rearrangement (6;12/hour/6)", .needs = {"Telekinesis", "Molecular Manipulation"}},
    {.text = "Project Force (6;10/4)", .needs = {"Telekinesis"}},
    {.text = "Telekinesis (8;3+/1+)"},
    {.text = "Kinetic Control [WW] (7;8/3)"},
    {.text = "Megakinesis [WW] (8;20+/10+)", .needs = {"Telekinesis"}, .level = 10, .primaryonly = true},
    {.text = "Telekinetic Barrier [WW] (6;12/5)", .needs = {"Telekinesis", "Inertial Barrier"}},
    {.text = "Telekinetic Flight [WW] (8;7/3)", .needs = {"Telekinesis", "Levitation"}},
    {.text = "Suppress Magic (5;8+/4+)", .level = 8},
    {.text = "[Research Psychokinesis] ( ? )"},
};

// Prerequisites also cross disciplines: Split Personality needs Psychic Surgery, which is a
// telepathy science. A search for a needed power therefore has to cover the whole catalogue, not
// just the list in which the row stands.
constexpr PowerEntry psychometabolismsciences[] = {
    {.text = "Animal Affinity (5;7/3)"},
    {.text = "Complete Healing (7;25/5)"},
    {.text = "Death Field (3;35/15)"},
    {.text = "Energy Containment (6;9/3)"},
    {.text = "Life Draining (6;6/3)"},
    {.text = "Metamorphosis (4;6/3)"},
    {.text = "Shadow Form (5;5/2)"},
    {.text = "Elemental Composition [WW] (5;8/3)", .needs = {"Body Weaponry", "Metamorphosis"}, .primaryonly = true},
    {.text = "Nerve Manipulation [WW] (6;14/5)", .needs = {"Double Pain"}},
    {.text = "Poison Simulation [WW] (6;16/6)", .needs = {"Chemical Stimulation"}},
    {.text = "Regenerate [WW] (5;8/turn/4)"},
    {.text = "Split Personality (8;15/6)", .needs = {"Psychic Surgery"}, .level = 10},
    {.text = "[Research Psychometabolism] ( ? )"},
};

// Some rows repeat what their prerequisites already imply. Planar Transportation names Teleport,
// although Summon Planar Creature needs it too. Others name only the nearest link, as Summon
// Planar Energies does, which reaches Teleport through Summon Planar Creature. A row's `needs` is
// thus not a full list of all that must come before it.
constexpr PowerEntry psychoportationsciences[] = {
    {.text = "Banishment (8;15/6)", .needs = {"Teleport"}},
    {.text = "Probability Travel (8;11/hour/5)"},
    {.text = "Summon Planar Creature (6;40/20 or 80/40)", .needs = {"Teleport"}},
    {.text = "Teleport (9;10+/5+)"},
    {.text = "Teleport Other (8;10+/5+)", .needs = {"Teleport"}},
    {.text = "Planar Transportation [WW] (8;varies)",
     .needs = {"Teleport", "Summon Planar Creature", "Summon Planar Energies"},
     .primaryonly = true},
    {.text = "Summon Planar Energies [WW] (8;30/10)", .needs = {"Summon Planar Creature"}},
    {.text = "Time Travel [WW] (varies;30+/hour/15+)"},
    {.text = "Wormhole [WW] (7;12+/6+)", .needs = {"Dimensional Door"}},
    {.text = "[Research Psychoportation] ( ? )"},
};

// Withdrawn rows stay so that the rows after them keep their positions. Ejection holds position 2
// and Mass Domination 3; without Ejection, Mass Domination would become 2, and a stored 3 would
// mean Mindlink.
constexpr PowerEntry telepathysciences[] = {
    {.text = "Domination (8;6+/3+)", .needs = {"Mindlink"}},
    {.text = "Ejection (DROPPED ;/)", .withdrawn = true},
    {.text = "Mass Domination (6;varies)", .needs = {"Mindlink", "Domination"}},
    {.text = "Mindlink (8;7+/3+)"},
    {.text = "Mindwipe (5;8/3)", .needs = {"Mindlink"}},
    {.text = "Probe (8;8+/4+)", .needs = {"ESP"}},
    {.text = "Superior Invisibility (6;6/round/target)", .needs = {"Mindlink", "Invisibility"}},
    {.text = "Switch Personality (5;40/15)", .needs = {"Mindlink"}},
    {.text = "DROPPED Psionic Blast (;/)", .withdrawn = true},
    {.text = "Hallucination [WW] (7;varies)", .needs = {"Mindlink", "False Sensory Input"}},
    {.text = "DROPPED Mass Contact [WW] (;/)", .withdrawn = true},
    {.text = "Mindflame [WW] (7;30/15)", .level = 8, .attackmode = attackmodecode::PsychicCrush},
    {.text = "Aura Alteration (8;10/5)", .needs = {"Mindlink", "Psychic Surgery"}, .level = 5},
    {.text = "Empower (4;varies)", .level = 10},
    {.text = "Psychic Surgery (8;9+/5+)", .needs = {"Mindlink"}},
    {.text = "Ultrablast (5;75/25)", .level = 10},
    {.text = "Fate Link (6/turn/3)", .needs = {"Mindlink"}},
    {.text = "[Research Telepathy] ( ? )"},
};

// Psionic Sense stands in this list alone, though `alsoopen` names Telepathy. Its gained level
// therefore goes into the Clairsentience cell at position 26, also for a character who comes to it
// through Telepathy. A second row under Telepathy would give the one power two separate records.
constexpr PowerEntry clairsentiencedevotions[] = {
    {.text = "All-Round Vision (8;5/2)"},
    {.text = "Combat Mind (6;4/2)"},
    {.text = "Danger Sense (8;3/1)"},
    {.text = "Environment [DK] (7;5/3)"},
    {.text = "Feel Light (8;5/3)"},
    {.text = "Feel Moisture [DK] (9;3/1)"},
    {.text = "Feel Sound (8;4/2)"},
    {.text = "Hear Light (8;4/2)"},
    {.text = "Know Direction (8;1/1)"},
    {.text = "Know Location (8;8/3)"},
    {.text = "Poison Sense (10;1/1)"},
    {.text = "Predestination [DK] (9;9/year/4)", .needs = {"Precognition"}},
    {.text = "Radial Navigation (7;6/hr/3)"},
    {.text = "See Sound (8;4/2)"},
    {.text = "Trail of Destruction [DK] (9;5/2)"},
    {.text = "Spirit Sense (8;8/4)"},
    {.text = "Weather Prediction [DK] (7;10/4)", .needs = {"Precognition"}},
    {.text = "Bone Reading [WW] (10;15/5)", .needs = {"Object Reading"}},
    {.text = "Know Course [WW] (7;4/hour/2)"},
    {.text = "Safe Path [WW] (8;6/3)", .needs = {"Danger Sense"}},
    {.text = "See Ethereal [WW] (7;3/1)"},
    {.text = "See Magic [WW] (9;6/2)"},
    {.text = "Sensitivity to Observation [WW] (10;5"},
    {.text = "Watcher's Ward (7;3/hour/1)"},
    {.text = "Martial Trance (7;7/3)", .level = 3},
    {.text = "Psionic Sense (8;2/1)", .alsoopen = disciplinecode::Telepathy},
    {.text = "Retrospection (8;120/40)", .needs = {"Convergence"}, .level = 7},
    {.text = "Probability Manipulation (6;10/5)", .level = 4},
    {.text = "[Research Clairsentience] ( ? )"},
};

// The fields that a row doesn't name take their defaults, so a plain power needs no more than its
// text. Those it does name must follow the order in which PowerEntry declares them, or the row
// won't compile.
constexpr PowerEntry psychokinesisdevotions[] = {
    {.text = "Animate Object (7;5/2)", .needs = {"Telekinesis"}},
    {.text = "Animate Shadow (8;4/2)"},
    {.text = "Ballistic Attack (6;5/3)", .needs = {"Telekinesis"}},
    {.text = "Compact [DK] (9;4/1)"},
    {.text = "Concentrate Water [DK] (6;10/3)", .needs = {"Telekinesis"}},
    {.text = "Control Body (6;8/4)", .needs = {"Telekinesis"}},
    {.text = "Control Flames (8;4/2)", .needs = {"Telekinesis"}},
    {.text = "Control Light (8;6/2)"},
    {.text = "Control Sound (7;5/2)"},
    {.text = "Control Wind (5;12/5)", .needs = {"Telekinesis"}},
    {.text = "Create Sound (7;5/2)", .needs = {"Telekinesis", "Control Sound"}},
    {.text = "Ghost Writing [DK] (9;5/2)", .needs = {"Molecular Manipulation"}},
    {.text = "Inertial Barrier (6;6/2)", .needs = {"Telekinesis"}},
    {.text = "Levitation (8;5/2)", .needs = {"Telekinesis"}},
    {.text = "Molecular Agitation (10;7/3)"},
    {.text = "Molecular Manipulation (7;9/3)", .needs = {"Telekinesis"}},
    {.text = "Opposite Reaction [DK] (7;5/2)", .needs = {"Ballistic Attack", "Project Force"}},
    {.text = "Soften (8;3/1)"},
    {.text = "Cryokinesis [WW] (10;7/3)"},
    {.text = "Deflect [WW] (8;4/2)", .needs = {"Telekinesis"}},
    {.text = "Magnetize [WW] (8;2+/1+)"},
    {.text = "Mass Manipulation [WW] (7;9/3)", .needs = {"Telekinesis"}},
    {.text = "Molecular Bonding [WW] (8;4/2)", .needs = {"Telekinesis"}},
    {.text = "Momentum Theft [WW] (7;5+/3+)", .needs = {"Kinetic Control"}},
    {.text = "Static Discharge [WW] (7;5/2)"},
    {.text = "Stasis Field (6;20/10)", .level = 8},
    {.text = "Return Flight (7;3/1)"},
    {.text = "[Research Psychokinesis] ( ? )"},
};

// The row of dashes is a withdrawn entry without a name that fills position 28 and keeps Rigidity
// at 29. Code that looks at the text alone would take it for a power; `withdrawn` is what tells
// them apart.
constexpr PowerEntry psychometabolismdevotions[] = {
    {.text = "Absorb Disease (6;10/4)"},
    {.text = "Adrenalin Control (6;5/2)"},
    {.text = "Aging (5;9/5)", .alignments = evilalignments},
    {.text = "Biofeedback (6;4/2)"},
    {.text = "Body Control (5;6/2)"},
    {.text = "Body Equilibrium (6;2/1)"},
    {.text = "Body Weaponry (6;6/3)"},
    {.text = "Catfall (7;4/2)"},
    {.text = "Carapace [DK] (8;2/1)"},
    {.text = "Cause Decay (6;4/2)"},
    {.text = "Cell Adjustment (6;5+/3+)"},
    {.text = "Chameleon Power (7;4/1)"},
    {.text = "Chemical Stimulation (5;7/3)"},
    {.text = "Displacement (6;4/2)"},
    {.text = "Double Pain (6;7/2)"},
    {.text = "Ectoplasmic Form (5;9/3)"},
    {.text = "Enhanced Strength (8;varies)"},
    {.text = "Expansion (6;3/1)"},
    {.text = "Flesh Armor (6;5/2)"},
    {.text = "Forced Symmetry [DK] (7;12/5)"},
    {.text = "Graft Weapon (5;5/2)"},
    {.text = "Heightened Senses (7;3/1)"},
    {.text = "Immovability (5;7/2)"},
    {.text = "Lend Health (7;4/1)"},
    {.text = "Mind Over Body (8;10/day/4)"},
    {.text = "Pheromone Discharge [DK] (8;2/1)"},
    {.text = "Reduction (6;varies)"},
    {.text = "-------------- [DK] (;/)", .withdrawn = true},
    {.text = "Rigidity [DK] (6;5/3)", .needs = {"Immovability"}},
    {.text = "Share Strength (5;3/1)"},
    {.text = "Suspend Animation (6;12/5)"},
    {.text = "Strength of the Land [DK] (6;4/2)", .needs = {"Lend Health", "Share Strength"}},
    {.text = "Accelerate [WW] (6;10/5)"},
    {.text = "Alter Features [WW] (7;4/turn/2)", .needs = {"Cell Adjustment"}},
    {.text = "Cause Sleep [WW] (9;4/2)"},
    {.text = "Photosynthesis [WW] (7;3/turn/1)"},
    {.text = "Spider Touch [WW] (8;3/1)"},
    {.text = "Cannibalize (7;0)", .level = 5},
    {.text = "Enhancement (9;14/6)", .level = 6},
    {.text = "Gird (7;2_cost)", .level = 3},
    {.text = "Intensify (6;6+/3+)", .level = 3},
    {.text = "Magnify (8;varies)", .level = 6},
    {.text = "Prolong (5;3/1)", .level = 4},
    {.text = "Splice (varies;varies)"},
    {.text = "Cognitive Trance [WW] (8;4/2)"},
    {.text = "Fighting Trance [WW] (9;2/1)"},
    {.text = "Iron Will [WW] (10;4/2)"},
    {.text = "[Research Psychometabolism] ( ? )"},
};

// A prerequisite can stand further down than the power that needs it: Dimensional Blade is at
// position 11 and Duo-Dimension at 13. A single pass from top to bottom that settles each row as
// it goes would judge Dimensional Blade before its prerequisite.
constexpr PowerEntry psychoportationdevotions[] = {
    {.text = "Astral Projection (8;3/1)"},
    {.text = "Dimensional Door (7;3/1)"},
    {.text = "Dimension Walk (8;5/2)"},
    {.text = "Dream Travel (7;25 miles/1)"},
    {.text = "Ethereal Traveller [DK] (8;5/2)"},
    {.text = "Teleport Trigger (8;2/hour/1)", .needs = {"Teleport"}},
    {.text = "Teleport Object [DK] (2;25+/10+)", .needs = {"Teleport"}},
    {.text = "Time Shift (8;16/6)", .needs = {"Teleport"}},
    {.text = "Time/Space Anchor (8;3/1)"},
    {.text = "Blink [WW] (9;4/2)", .needs = {"Teleport"}},
    {.text = "Dimensional Blade [WW] (7;5/2)", .needs = {"Duo-Dimension"}},
    {.text = "Dimensional Screen [WW] (6;7/3)", .needs = {"Dimensional Door"}},
    {.text = "Duo-Dimension [WW] (6;6/3)"},
    {.text = "Phase [WW] (10;6/2)"},
    {.text = "Phase Object [WW] (9;6+/3+)", .needs = {"Phase"}},
    {.text = "Pocket Dimension [WW] (10;6/turn/3"},
    {.text = "Shadow Walk [WW] (7;9+/4+)"},
    {.text = "Spatial Distortion [WW] (6;5+/3+)"},
    {.text = "Summon Object [WW] (6;30+/12+)", .needs = {"Teleport Object"}},
    {.text = "Teleport Lock [WW] (8;4/2)", .needs = {"Time/Space Anchor"}},
    {.text = "Time Dilation [WW] (8;varies)", .needs = {"Time Travel"}},
    {.text = "Time Duplicate [WW] (8;22/11)", .needs = {"Time Travel"}},
    {.text = "Wrench (8;10/5)"},
    {.text = "[Research Psychoportation] ( ? )"},
};

// The longest list, with 55 entries, so the character's devotion cells must take a position of 55.
// The withdrawn Psychic Crush and Mind Thrust are still the names of attack modes, to which
// Mindflame and Psychic Blade refer by code and not through these rows.
constexpr PowerEntry telepathydevotions[] = {
    {.text = "DROPPED Psychic Crush (;/)", .withdrawn = true},
    {.text = "Attraction (7;8/3)", .needs = {"Mindlink"}},
    {.text = "Aversion (7;8/3)", .needs = {"Mindlink"}},
    {.text = "Awe (6;4+/2+)", .needs = {"Mindlink"}},
    {.text = "Conceal Thoughts (10;4/2)"},
    {.text = "DROPPED Contact (;/)", .withdrawn = true},
    {.text = "Daydream (10;4/2)", .needs = {"Mindlink"}},
    {.text = "DROPPED Ego Whip (;/)", .withdrawn = true},
    {.text = "Empathy (10;3/1)"},
    {.text = "ESP (6;6+/3+)"},
    {.text = "False Sensory Input (6;5/2)", .needs = {"Mindlink"}},
    {.text = "DROPPED Id Insinuation (;/)", .withdrawn = true},
    {.text = "Identity Penetration (8;6/3)"},
    {.text = "Incarnation Awareness (7;12/5)"},
    {.text = "Inflict Pain (5;3+/2+)",
     .needs = {"Mindlink"},
     .alignments = evilalignments | AlignmentSet{aligncode::ChaoticNeutral}},
    {.text = "Invincible Foes (8;6/2)", .needs = {"Mindlink"}},
    {.text = "Invisibility (6;3+/2+)", .needs = {"Mindlink"}},
    {.text = "Life Detection (7;3/1)"},
    {.text = "Mind Bar (7;5/2)"},
    {.text = "DROPPED Mind Thrust (;/)", .withdrawn = true},
    {.text = "Phobia Amplification (9;5/2)", .needs = {"Mindlink"}},
    {.text = "Post-Hypnotic Suggestion (7;3/HD/3)", .needs = {"Mindlink"}},
    {.text = "Psychic Impersonation (10;5/hour/2)"},
    {.text = "Psychic Messenger (5;4/2)"},
    {.text = "Repugnance (8;8/3)", .needs = {"Mindlink"}},
    {.text = "Send Thoughts (8;3+/2+)"},
    {.text = "Sight Link (6;5+/turn/2+)", .needs = {"Mindlink"}},
    {.text = "Sound Link (6;/5+/turn/3+)", .needs = {"Mindlink"}},
    {.text = "Synaptic Static (6;11/5)", .needs = {"Mindlink"}},
    {.text = "Taste Link (6;5+/turn/2+)", .needs = {"Mindlink"}},
    {.text = "Telempathic Projection (9;5/2)", .needs = {"Mindlink"}},
    {.text = "Truthear (10;3/1)", .needs = {"Mindlink"}},
    {.text = "Alignment stabilization [DK] (9;11/day/4)"},
    {.text = "Beast mastery [DK] (8;6+/day/3+)"},
    {.text = "Focus forgiveness [DK] (8;4/hour/2)"},
    {.text = "Impossible task [DK] (9;6/day/3)"},
    {.text = "Insect mind [DK] (7;3/1)"},
    {.text = "Mysterious traveler [DK] (9;2/1)"},
    {.text = "Reptile mind [DK] (7;2/1)"},
    {.text = "True worship [DK] (10;5/2)"},
    {.text = "Acceptance [DK] (8;4/turn/2)"},
    {.text = "Amnesia [WW] (9;varies)", .needs = {"Mindlink"}},
    {.text = "DROPPED Passive Contact [WW] (;/)", .withdrawn = true},
    {.text = "Plant Mind [WW] (6;4/2)"},
    {.text = "Sensory Suppression [WW] (7;varies)", .needs = {"Mindlink", "Invisibility"}},
    {.text = "Suppress Fear [WW] (10;5/2)"},
    {.text = "Convergence (10;8/3)", .level = 4},
    {.text = "Psionic Inflation (8;7/3)", .level = 3},
    {.text = "Psychic Drain (7;14/6)", .level = 6},
    {.text = "Receptacle (8;0)"},
    {.text = "Hivemind [DK] (9;2/1)"},
    {.text = "Psionic Residue (8;15/5)"},
    {.text = "Psionic Vampirism (8;varies)", .needs = {"Psychic Drain"}, .level = 6},
    {.text = "Psychic Blade (6;5+/2+)",
     .needs = {"Body Weaponry"},
     .level = 6,
     .attackmode = attackmodecode::MindThrust},
    {.text = "[Research Telepathy] ( ? )"},
};

using Catalogue = ByCode<disciplinecode, std::span<const PowerEntry>>;
// The lists stand in the order of the discipline codes, because listof picks one by code. All of
// them become the same span type here, so the compiler wouldn't notice two that were swapped;
// powers would just turn up under the wrong discipline.
constexpr Catalogue sciencenames{clairsentiencesciences, psychokinesissciences, psychometabolismsciences,
                                 psychoportationsciences, telepathysciences};
// Must keep the same order of disciplines as the sciences, since one code indexes both tables.
constexpr Catalogue devotionnames{clairsentiencedevotions, psychokinesisdevotions, psychometabolismdevotions,
                                  psychoportationdevotions, telepathydevotions};

// The span is only a view of a constant array that lives as long as the program, so pointers to
// its entries stay valid after the span itself is gone.
std::span<const PowerEntry> listof(PowerKind kind, disciplinecode discipline) {
    return (kind == PowerKind::Science ? sciencenames : devotionnames)[discipline];
}

// Both parameters are deduced, so one body serves for reading and writing: a const character gives
// a const cell, a mutable one a cell that gainpower can assign to. Both branches must be cells of
// the same type, or there would be no single reference to return. The position is used as it is,
// without subtracting 1: Clairaudience, second in its list, is at index 2.
auto& gainedcell(auto& c, const Power& power) {
    return power.kind == PowerKind::Science ? c.sciences[power.discipline][power.position]
                                            : c.devotions[power.discipline][power.position];
}

// Indexed by level and not by discipline, with one cell for a kind at a level. A second research
// power of the same kind at the same level replaces the discipline noted for the first.
auto& researchcell(auto& c, PowerKind kind, int level) {
    return (kind == PowerKind::Science ? c.sciencedisc : c.devotiondisc)[level];
}

}  // namespace

// Lists the powers by discipline and then by position, with withdrawn and research entries
// included, so a caller that wants only powers open to choice must filter them. An index into the
// result is not a position: Create Object has index 14 among the sciences, after the 14 of
// Clairsentience, but position 1.
std::vector<Power> powersof(PowerKind kind) {
    std::vector<Power> powers;
    for (const disciplinecode discipline : every<disciplinecode>) {
        // The counter starts again for each discipline. The entry has to be bound by reference,
        // because its address is kept in the result; the address of a copy would be dead after the
        // loop step.
        for (int position = 0; const PowerEntry& entry : listof(kind, discipline)) {
            // Counting up before use makes the first position 1, which agrees with researchpower,
            // where the size of the list is the position of its last entry.
            powers.push_back({kind, discipline, ++position, &entry});
        }
    }
    return powers;
}

// Relies on the research entry being the last of its list. A row added after it would be returned
// in its place, and a row added before it raises its position by one. For Clairsentience sciences
// the position is 14, the size of the list.
Power researchpower(PowerKind kind, disciplinecode discipline) {
    const auto list = listof(kind, discipline);
    return {kind, discipline, static_cast<int>(list.size()), &list.back()};
}

// Uses just the kind, discipline and position of the power; the entry pointer isn't looked at.
int gainedat(const Character& c, const Power& power) { return gainedcell(c, power); }

// Complements gainedat, which knows only one level for a research entry. If Clairsentience science
// research is gained at level 3 and again at 5, gainedat gives 5, while this still gives
// Clairsentience for both levels.
disciplinecode researchedat(const Character& c, PowerKind kind, int level) { return researchcell(c, kind, level); }

// Checks nothing: whether the power is withdrawn, its prerequisites are met or the level suffices
// is for the caller to settle first. The entry pointer must be set, since it decides whether the
// research record is written too.
void gainpower(Character& c, const Power& power, int level) {
    // Overwrites an earlier level, so a power gained twice keeps the later call's level.
    gainedcell(c, power) = level;
    // The level is the index here and the discipline the value, the reverse of the cell above.
    // Nothing in this function clears a research cell, so storing another level for the same entry
    // leaves the note at the old level in place.
    if (power.entry->isresearch()) researchcell(c, power.kind, level) = power.discipline;
}

}  // namespace stargen
