/*
 * Turns a level number into a plan: which things to find, in what order and under which mask
 * colours, what else may lie about, and how hard the hiding is. Fixed tables give the content of
 * each level, and a generator seeded from the number supplies the shuffles, silent finds and
 * colours. PlanLevel runs the steps in order: the list comes first, because the colours, the
 * filter on strewn things and the count of decoys are all worked out from the finished list. The
 * level builder then writes the plan's texts into the description and its colours into the mask.
 */
#include "levels/level_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "rng.h"
#include "things/catalogue.h"

namespace mkdemo {

namespace {

using T = Thing;

// Objects that share one entry of the list.
struct GroupSpec {
  // The default thing has no effect while count is 0, since no slot is then made for the group.
  Thing thing = T::Coin;
  int count = 0;  // 0: no group on this level
  // UTF-8, and used in place of the catalogue's name, so each member carries the same text. It has
  // to be representable in Windows-1251, or building the level throws, and it must not hold a "|",
  // which separates the fields of a description line.
  const char* name = "";
  // Written in the group field of each member's line, where single objects have "none". It goes
  // through the same Windows-1251 conversion as the name.
  const char* key = "";
  // One tint for each member, in the order of their slots. The four places limit a group to four
  // objects; places beyond count are not read.
  std::array<int, 4> tints{};
};

// Each level's list follows its scene: a woodcutter's glade, a fisher's pond, a hunter's pine
// wood, a harvest, a witch's cottage; the adventurers' camp at the cave's mouth, the dragon's
// forge, its crystal grotto, its hoard and its nest; the castle's feast, library, kitchen,
// armoury and throne room. No name comes twice; the dragon's gold comes back as coins of the
// hoard, the camp's find and the king's treasury.
struct LevelList {
  // Named and voiced from the catalogue. Their order here does not reach the plan, as ListObjects
  // shuffles a copy.
  std::vector<Thing> singles;
  GroupSpec group;
};

// Indexed by level number minus one, in step with kStrewn. An empty second brace leaves the
// group's count at 0. A level with a group needs at least two singles, or the group's slots in
// ListObjects would coincide.
const LevelList kLists[15] = {
    {{T::Axe, T::Mug, T::Apple, T::Acorn, T::Butterfly, T::Snail, T::Flower, T::Ladybug, T::Hazelnut, T::Basket}, {}},
    {{T::Fish, T::Shell, T::Frog, T::Dragonfly, T::Float, T::Bucket, T::WaterLily, T::BirchLeaf, T::StrawHat},
     {T::Mushroom, 3, "Три мухомора", "griby", {0, 0, 0, 0}}},
    {{T::PineCone, T::Arrow, T::HuntingHorn, T::Spider, T::Boletus, T::Hedgehog, T::Flask, T::Whistle, T::Knife,
      T::BirdNest},
     {}},
    {{T::MapleLeaf, T::Carrot, T::Pumpkin, T::CornCob, T::Sunflower, T::Sickle, T::Rowan, T::Pouch, T::Mouse},
     {T::Pear, 2, "Две груши", "груши", {0, 0, 0, 0}}},
    {{T::WizardHat, T::Cauldron, T::Potion, T::Lantern, T::Bell, T::Key, T::YarnBall, T::Spoon, T::Broom, T::Boot},
     {T::Feather, 3, "Три пера", "Feathers", {0, 1, 2, 0}}},
    {{T::Rope, T::Pickaxe, T::Torch, T::Map, T::Compass, T::Dagger, T::Bat, T::Spyglass, T::Letter, T::Flint},
     {T::Coin, 3, "Три монеты", "coins", {0, 1, 0, 0}}},
    {{T::Hammer, T::Tongs, T::Chain, T::Anvil, T::DragonScale, T::Bellows, T::Ingot, T::Horseshoe, T::Poker, T::Shovel},
     {}},
    {{T::Amulet, T::Wand, T::CrystalBall, T::Ruby, T::Pearl, T::RuneStone, T::Star, T::FirebirdFeather, T::Mirror,
      T::Mandrake},
     {T::Crystal, 3, "Кристаллы", "crystals", {0, 1, 2, 0}}},
    {{T::Crown, T::Goblet, T::Ring, T::Casket, T::Necklace, T::Bracelet, T::OilLamp, T::Brooch, T::Vase, T::Scepter},
     {T::Coin, 3, "Золотые монеты", "Coins", {0, 1, 0, 0}}},
    {{T::Bone, T::EggShell, T::FishBone, T::Claw, T::Tooth, T::Rat, T::Buckle, T::SpearHead, T::Skull, T::Helmet},
     {T::DragonEgg, 4, "Четыре яйца", "eggs", {0, 1, 2, 3}}},
    {{T::Jug, T::Fork, T::Plate, T::Bread, T::Cheese, T::Grapes, T::Die, T::Ham, T::Lute, T::Pie, T::ChessKnight}, {}},
    {{T::GooseQuill, T::Inkwell, T::Scroll, T::Spectacles, T::Magnifier, T::Globe, T::Seal, T::Dividers, T::Astrolabe,
      T::Hourglass, T::Owl},
     {T::Book, 3, "Три книги", "books", {0, 1, 2, 0}}},
    {{T::Ladle, T::RollingPin, T::Onion, T::Garlic, T::Egg, T::Pan, T::HoneyPot, T::Cabbage, T::Pepper, T::Kettle,
      T::Cleaver},
     {T::Candle, 3, "Три свечи", "svechi", {0, 1, 0, 0}}},
    {{T::Shield, T::Mace, T::Quiver, T::Chainmail, T::Gauntlet, T::Spur, T::Pennant, T::Crossbow, T::Whetstone,
      T::Flail},
     {T::Sword, 2, "Два меча", "мечи", {0, 0, 0, 0}}},
    {{T::Orb, T::Trumpet, T::Harp, T::Fan, T::Rose, T::Glove, T::Mask, T::Medal, T::Candlestick, T::GoldenKey,
      T::Slipper, T::PeacockFeather},
     {T::Coin, 3, "Королевская казна", "coins", {0, 1, 0, 0}}},
};

// What else lies about each scene, to be searched through: things that belong there. Those of
// a family on the level's list are left out when the plan is made.
const std::vector<Thing> kStrewn[15] = {
    {T::Mushroom, T::Boletus,   T::PineCone, T::MapleLeaf, T::BirchLeaf, T::Feather, T::Pear,
     T::Carrot,   T::Spider,    T::Frog,     T::Hedgehog,  T::Knife,     T::Jug,     T::Bucket,
     T::Rope,     T::Horseshoe, T::Boot,     T::Lantern,   T::Whistle,   T::Pouch,   T::Owl,
     T::Rowan,    T::Egg,       T::Pumpkin,  T::Dragonfly, T::Flask,     T::Shovel,  T::StrawHat},
    {T::Snail, T::Flower, T::Butterfly, T::Ladybug,  T::Acorn, T::Hazelnut, T::PineCone, T::MapleLeaf, T::Feather,
     T::Knife, T::Jug,    T::Mug,       T::Basket,   T::Rope,  T::Boot,     T::Lantern,  T::Pouch,     T::Egg,
     T::Apple, T::Pear,   T::Boletus,   T::Hedgehog, T::Owl,   T::Whistle,  T::FishBone, T::Spoon},
    {T::Acorn, T::Hazelnut, T::MapleLeaf, T::Feather,  T::Mushroom, T::Snail,    T::Frog,    T::Owl,       T::Rope,
     T::Axe,   T::Boot,     T::Lantern,   T::Pouch,    T::Mug,      T::Jug,      T::Bucket,  T::Horseshoe, T::Key,
     T::Egg,   T::Rowan,    T::Carrot,    T::FishBone, T::Shovel,   T::StrawHat, T::Ladybug, T::Butterfly},
    {T::Apple, T::Acorn, T::Hazelnut, T::PineCone, T::BirchLeaf, T::Mushroom, T::Boletus, T::Basket,   T::Bucket,
     T::Jug,   T::Mug,   T::Knife,    T::Axe,      T::Egg,       T::Onion,    T::Cabbage, T::HoneyPot, T::StrawHat,
     T::Rope,  T::Boot,  T::Owl,      T::Hedgehog, T::Snail,     T::Shovel,   T::Broom,   T::YarnBall},
    {T::Mushroom, T::Boletus,   T::Mandrake, T::Potion,   T::Candle, T::Owl,      T::Mouse,
     T::Spider,   T::Frog,      T::Pumpkin,  T::Onion,    T::Egg,    T::HoneyPot, T::Jug,
     T::Mug,      T::Basket,    T::Bucket,   T::Letter,   T::Book,   T::Star,     T::Hourglass,
     T::Amulet,   T::Horseshoe, T::Rope,     T::StrawHat, T::Apple,  T::Flask,    T::CrystalBall},
    {T::Lantern, T::Mug,    T::Boot,   T::Flask,    T::Knife,  T::Axe,       T::Bucket,    T::Cauldron,  T::Shovel,
     T::Bone,    T::Skull,  T::Key,    T::Pouch,    T::Apple,  T::Candle,    T::Arrow,     T::Horseshoe, T::Chain,
     T::Helmet,  T::Shield, T::Hammer, T::FishBone, T::Spider, T::Whetstone, T::Hourglass, T::Potion,    T::Ring},
    {T::Sword, T::Dagger, T::Shield, T::Helmet, T::Axe,     T::Coin,      T::Key,       T::Bucket, T::Pickaxe,
     T::Bone,  T::Skull,  T::Tooth,  T::Claw,   T::Lantern, T::Whetstone, T::SpearHead, T::Buckle, T::Gauntlet,
     T::Spur,  T::Rope,   T::Flask,  T::Knife,  T::Mace,    T::Torch,     T::Crystal,   T::Ruby},
    {T::Ruby,   T::Pearl, T::Shell,   T::Potion, T::Mushroom, T::Boletus,     T::Spider,   T::Bat,    T::Candle,
     T::Skull,  T::Bone,  T::Coin,    T::Ring,   T::Key,      T::Necklace,    T::Bracelet, T::Brooch, T::Hourglass,
     T::Scroll, T::Book,  T::Lantern, T::Flask,  T::Owl,      T::DragonScale, T::Torch,    T::Orb},
    {T::Sword,       T::Dagger,    T::Shield,      T::Helmet,  T::Ruby,   T::Pearl,      T::Amulet,
     T::Key,         T::GoldenKey, T::Ingot,       T::Star,    T::Mirror, T::Orb,        T::Medal,
     T::Candlestick, T::Bell,      T::HuntingHorn, T::Skull,   T::Bone,   T::Hourglass,  T::Potion,
     T::Gauntlet,    T::Spur,      T::Harp,        T::Trumpet, T::Mask,   T::CrystalBall},
    {T::DragonScale, T::Sword,    T::Dagger, T::Shield,    T::Boot,  T::Coin,   T::Ring,   T::Key,   T::Spider,
     T::Bat,         T::Shell,    T::Chain,  T::Horseshoe, T::Arrow, T::Axe,    T::Goblet, T::Crown, T::Candle,
     T::Lantern,     T::Gauntlet, T::Spur,   T::Feather,   T::Pearl, T::Amulet, T::Torch,  T::Mace},
    {T::Goblet,      T::Candle,      T::Apple, T::Pear,   T::Mug,     T::Spoon,    T::Knife,  T::Bell,
     T::HuntingHorn, T::Candlestick, T::Fish,  T::Onion,  T::Cabbage, T::HoneyPot, T::Egg,    T::Rose,
     T::Coin,        T::Ring,        T::Book,  T::Letter, T::Basket,  T::Pumpkin,  T::Potion, T::Key,
     T::Dagger,      T::Fan,         T::Mask,  T::Carrot, T::Vase,    T::Harp},
    {T::Letter,   T::Candle, T::Candlestick, T::Map,   T::Compass, T::Spyglass, T::Key,
     T::Coin,     T::Potion, T::CrystalBall, T::Wand,  T::Skull,   T::Star,     T::Mirror,
     T::Apple,    T::Mug,    T::Bell,        T::Medal, T::Ring,    T::Amulet,   T::RuneStone,
     T::Mandrake, T::Die,    T::ChessKnight, T::Vase,  T::Casket,  T::Lantern,  T::Goblet},
    {T::Apple,  T::Pear,  T::Carrot, T::Fish,   T::Mushroom, T::Boletus, T::Pumpkin, T::CornCob,  T::Bread,  T::Cheese,
     T::Ham,    T::Pie,   T::Jug,    T::Mug,    T::Spoon,    T::Fork,    T::Knife,   T::Plate,    T::Bucket, T::Basket,
     T::Grapes, T::Rowan, T::Potion, T::Goblet, T::Broom,    T::Mouse,   T::Rat,     T::HoneyPot, T::Lantern},
    {T::Dagger, T::Axe,       T::Arrow,   T::Helmet, T::Horseshoe, T::Key,         T::Chain,   T::Hammer, T::Tongs,
     T::Knife,  T::Torch,     T::Lantern, T::Rope,   T::Pickaxe,   T::Shovel,      T::Poker,   T::Boot,   T::Mug,
     T::Coin,   T::SpearHead, T::Buckle,  T::Bucket, T::Skull,     T::HuntingHorn, T::Trumpet, T::Map,    T::Flask},
    {T::Crown,  T::Goblet, T::Ring,        T::Candle,    T::Scepter, T::Necklace, T::Bracelet,
     T::Brooch, T::Casket, T::Vase,        T::Amulet,    T::Book,    T::Letter,   T::Scroll,
     T::Seal,   T::Grapes, T::Apple,       T::Pear,      T::Cheese,  T::Lute,     T::Bell,
     T::Key,    T::Mirror, T::ChessKnight, T::Hourglass, T::Globe,   T::Helmet,   T::Shield},
};

// The named colours of the description format that a pixel can have, white left out: white
// is the mask's "nothing here".
struct NamedColour {
  // The spelling for Notation::NameAsIs; the upper and lower case notations are made from it.
  const char* name;
  // Laid out as 0x00BBGGRR like HiddenObject::mask_colour, with red in the low byte: clRed is
  // 0x0000FF and clBlue 0xFF0000.
  std::uint32_t value;
};
const NamedColour kNamed[] = {
    {"clBlack", 0x000000},   {"clMaroon", 0x000080},  {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},    {"clPurple", 0x800080},  {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},  {"clRed", 0x0000FF},     {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A0},
};

// The ways the description can write a colour; each level mixes several.
enum class Notation { NameAsIs, NameUpper, NameLower, Dollar, DollarLower, ZeroX, Decimal };

// Gives the text for one colour. The name matters only to the three name notations, so callers may
// pass an empty one with the others. For 0x00A1F3 the numeric ones give "$00A1F3", "$a1f3",
// "0x00A1F3" and "41459".
std::string Spell(Notation n, std::uint32_t value, const char* name) {
  char buf[32];
  switch (n) {
    case Notation::NameAsIs:
      return name;
    case Notation::NameUpper:
    case Notation::NameLower: {
      std::string s = name;
      // The cast to unsigned char is needed because toupper and tolower are undefined for negative
      // values, which a plain char can hold.
      for (char& c : s)
        c = char(n == Notation::NameUpper ? std::toupper(static_cast<unsigned char>(c))
                                          : std::tolower(static_cast<unsigned char>(c)));
      return s;
    }
    case Notation::Dollar:
      std::snprintf(buf, sizeof buf, "$%06X", value);
      return buf;
    case Notation::DollarLower:
      // Unlike the other two hexadecimal forms this one is not padded, so a colour with little or
      // no blue comes out shorter than six digits.
      std::snprintf(buf, sizeof buf, "$%x", value);
      return buf;
    case Notation::ZeroX:
      std::snprintf(buf, sizeof buf, "0x%06X", value);
      return buf;
    case Notation::Decimal:
      std::snprintf(buf, sizeof buf, "%u", value);
      return buf;
  }
  // Reached only by a value outside the enumeration; the cases above all return.
  return {};
}

// The list in table order: the group's objects stand apart, so the list shows the group at
// its first member, and the singles in a shuffled order.
std::vector<HiddenObject> ListObjects(const LevelList& list, Rng& rng) {
  // A copy, because the tables are constant and shared by every call. The loop below swaps each
  // place, from the last down, with one at or before it.
  std::vector<Thing> singles = list.singles;
  for (std::size_t i = singles.size(); i > 1; --i)
    std::swap(singles[i - 1], singles[std::size_t(rng.Int(0, int(i) - 1))]);
  const GroupSpec& group = list.group;
  const int count = int(singles.size()) + group.count;
  std::vector<int> group_slots;
  // Spreads the members evenly, keeping the first and last places for singles. Level 2 has 9
  // singles and a group of 3, so count is 12 and the slots are 1, 1 + 10 / 3 = 4 and 1 + 20 / 3 =
  // 7. The slots must differ: the loop below takes a single for every place that is not a slot,
  // and a repeated slot would make it run past the end of singles. With no group the body, and so
  // the division, is not reached.
  for (int k = 0; k < group.count; ++k) group_slots.push_back(1 + k * (count - 2) / group.count);
  std::vector<HiddenObject> objects;
  std::size_t next_single = 0;
  for (int i = 0; i < count; ++i) {
    HiddenObject o;
    auto slot = std::find(group_slots.begin(), group_slots.end(), i);
    if (slot != group_slots.end()) {
      o.thing = group.thing;
      // The position of the slot in group_slots is the member's number, which picks its tint.
      o.tint = group.tints[std::size_t(slot - group_slots.begin())];
      o.name = group.name;
      o.group = group.key;
      // Members of a group always keep their sound; only singles draw for silence.
      o.sound = Info(o.thing).sound;
    } else {
      o.thing = singles[next_single++];
      o.name = Info(o.thing).name;
      // Some finds are silent.
      o.sound = rng.Chance(0.2) ? "none" : Info(o.thing).sound;
      o.group = "none";
    }
    objects.push_back(o);
  }
  return objects;
}

// Colours: every level mixes named colours in several letter cases with "$", "0x" and
// decimal numbers; no two objects of a level share a colour, and none is white.
void ChooseColours(std::vector<HiddenObject>& objects, int number, Rng& rng) {
  // Holds the colours given out so far. They must be unique because the mask tells objects apart
  // by colour alone.
  std::set<std::uint32_t> used;
  // A shuffled order of indices into kNamed, so that each level draws different names without
  // repeating one.
  std::vector<int> named_order(std::size(kNamed));
  for (std::size_t i = 0; i < named_order.size(); ++i) named_order[i] = int(i);
  for (std::size_t i = named_order.size(); i > 1; --i)
    std::swap(named_order[i - 1], named_order[std::size_t(rng.Int(0, int(i) - 1))]);
  std::size_t named_next = 0;
  static const Notation kCycle[] = {Notation::NameAsIs, Notation::Dollar,    Notation::Decimal,    Notation::NameUpper,
                                    Notation::ZeroX,    Notation::NameLower, Notation::DollarLower};
  for (std::size_t i = 0; i < objects.size(); ++i) {
    HiddenObject& o = objects[i];
    // Steps through the seven notations, starting three further on for each level. Level 1 starts
    // at index 3, so its objects get upper case, "0x", lower case, unpadded "$", the name as it
    // is, padded "$" and decimal, then upper case again.
    Notation n = kCycle[(i + std::size_t(number) * 3) % std::size(kCycle)];
    const bool by_name = n == Notation::NameAsIs || n == Notation::NameUpper || n == Notation::NameLower;
    // A name is used up as soon as it is drawn, even if the test below turns it down.
    const NamedColour* named =
        by_name && named_next < named_order.size() ? &kNamed[named_order[named_next++]] : nullptr;
    // A number drawn for an earlier object may happen to equal this named colour; the object then
    // gets a number of its own instead.
    if (named && !used.count(named->value)) {
      o.mask_colour = named->value;
      o.colour_text = Spell(n, named->value, named->name);
    } else {
      // An object that was due a name but got none is written in decimal, as Spell would otherwise
      // return the empty name.
      if (n != Notation::Dollar && n != Notation::DollarLower && n != Notation::ZeroX) n = Notation::Decimal;
      std::uint32_t v;
      do {
        // Keeps 24 bits, the blue, green and red bytes. White is drawn again because it marks
        // empty mask pixels, and so is a colour already taken.
        v = std::uint32_t(rng.Next() & 0xFFFFFF);
      } while (v == 0xFFFFFF || used.count(v));
      o.mask_colour = v;
      o.colour_text = Spell(n, v, "");
    }
    used.insert(o.mask_colour);
  }
}

// Runs each setting in a straight line from level 1, where d is 0, to level 15, where d is 1.
// Decoys follow the length of the list too: 10 objects at 2.5 each make 25 on level 1, and 15 at 5
// each make 75 on level 15. Over the same span the covered share goes from 0.3 to 0.85, the most
// that is covered from 0.25 to 0.42, and the size from 1.1 down to 0.77.
Difficulty DifficultyOf(int number, std::size_t objects) {
  const double d = (number - 1) / 14.0;
  Difficulty difficulty;
  difficulty.decoys = int(std::lround(double(objects) * (2.5 + 2.5 * d)));
  difficulty.covered_share = 0.3 + 0.55 * d;
  difficulty.cover_least = 0.12 + 0.1 * d;
  difficulty.cover_most = 0.25 + 0.17 * d;
  difficulty.size = 1.1 - 0.33 * d;
  difficulty.blend = 0.18 + 0.2 * d;
  return difficulty;
}

}  // namespace

// The number must be from 1 to 15, as it indexes both tables without a check.
LevelPlan PlanLevel(int number) {
  LevelPlan plan;
  plan.number = number;
  plan.theme = number <= 5 ? Theme::Forest : number <= 10 ? Theme::Lair : Theme::Castle;
  // Counts 0 to 4 within each theme: levels 1, 6 and 11 all have variant 0.
  plan.variant = (number - 1) % 5;
  // One generator serves the list and then the colours, so an extra draw in ListObjects also
  // changes the colours of that level, but not those of other levels.
  Rng rng(SeedOf("level plan", std::uint64_t(number)));
  plan.objects = ListObjects(kLists[number - 1], rng);
  ChooseColours(plan.objects, number, rng);
  // Compares families rather than things, so that a decoy cannot pass for a listed object of a
  // similar kind. Level 5 lists a Potion, for instance, so the Potion among its strewn things is
  // dropped.
  std::set<std::string> families;
  for (const HiddenObject& o : plan.objects) families.insert(Info(o.thing).family);
  for (Thing t : kStrewn[number - 1])
    if (!families.count(Info(t).family)) plan.strewn.push_back(t);
  // Counts the members of the group as separate objects.
  plan.difficulty = DifficultyOf(number, plan.objects.size());
  return plan;
}

// Collects from the whole catalogue, not from the plans, so a sound is included even if its object
// was made silent or is on no list. The set removes repeats and puts the names in sorted order.
std::vector<std::string> ObjectSoundNames() {
  std::set<std::string> names;
  for (const ThingInfo& i : Catalogue()) names.insert(i.sound);
  return {names.begin(), names.end()};
}

}  // namespace mkdemo
