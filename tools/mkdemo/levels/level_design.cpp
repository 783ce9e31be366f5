#include "levels/level_design.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "rng.h"

namespace mkdemo {

namespace {

struct ThingInfo {
  Thing thing;
  const char* name;
  const char* long_name;
  const char* sound;
};

// Short names and longer ones, so that the scroll's list runs over several lines.
const ThingInfo kThings[] = {
    {Thing::Feather, "Перо", "Перо сойки", "shoroh.wav"},
    {Thing::Mushroom, "Гриб", "Мухомор", "shoroh.wav"},
    {Thing::Acorn, "Жёлудь", "Дубовый жёлудь", "derevo.wav"},
    {Thing::PineCone, "Шишка", "Еловая шишка", "derevo.wav"},
    {Thing::MapleLeaf, "Кленовый лист", "Осенний кленовый лист", "shoroh.wav"},
    {Thing::Apple, "Яблоко", "Наливное яблоко", "shoroh.wav"},
    {Thing::Pear, "Груша", "Спелая груша", "shoroh.wav"},
    {Thing::Butterfly, "Бабочка", "Бабочка-лимонница", "ptica.wav"},
    {Thing::Snail, "Улитка", "Виноградная улитка", "shoroh.wav"},
    {Thing::Flower, "Цветок", "Лесной цветок", "ptica.wav"},
    {Thing::Carrot, "Морковь", "Сладкая морковка", "derevo.wav"},
    {Thing::Fish, "Рыбка", "Золотая рыбка", "steklo.wav"},
    {Thing::Spider, "Паук", "Паук-крестовик", "shoroh.wav"},
    {Thing::Shell, "Ракушка", "Речная ракушка", "steklo.wav"},
    {Thing::Key, "Ключ", "Ключ от северной башни", "metall.wav"},
    {Thing::Coin, "Монета", "Старинная монета", "monetka.wav"},
    {Thing::Ring, "Кольцо", "Перстень с камнем", "zvon.wav"},
    {Thing::Horseshoe, "Подкова", "Подкова на счастье", "metall.wav"},
    {Thing::Goblet, "Кубок", "Королевский кубок", "zvon.wav"},
    {Thing::Candle, "Свеча", "Восковая свеча", "magiya.wav"},
    {Thing::Potion, "Зелье", "Бутылочка с зельем", "steklo.wav"},
    {Thing::Sword, "Меч", "Меч рыцаря", "metall.wav"},
    {Thing::Dagger, "Кинжал", "Кинжал с рубином", "metall.wav"},
    {Thing::Shield, "Щит", "Щит с гербом", "metall.wav"},
    {Thing::Crown, "Корона", "Корона короля", "zvon.wav"},
    {Thing::Crystal, "Кристалл", "Волшебный кристалл", "magiya.wav"},
    {Thing::Hourglass, "Песочные часы", "Песочные часы", "steklo.wav"},
    {Thing::Amulet, "Амулет", "Амулет на цепочке", "magiya.wav"},
    {Thing::Bell, "Колокольчик", "Медный колокольчик", "zvon.wav"},
    {Thing::Lantern, "Фонарь", "Старый фонарь", "metall.wav"},
    {Thing::Book, "Книга", "Книга заклинаний", "bumaga.wav"},
    {Thing::Letter, "Письмо", "Письмо с печатью", "bumaga.wav"},
    {Thing::Skull, "Череп", "Череп рыцаря", "kost.wav"},
    {Thing::Bone, "Кость", "Обглоданная кость", "kost.wav"},
    {Thing::DragonEgg, "Драконье яйцо", "Драконье яйцо", "magiya.wav"},
    {Thing::Axe, "Топор", "Топор дровосека", "derevo.wav"},
    {Thing::Arrow, "Стрела", "Стрела с оперением", "derevo.wav"},
    {Thing::Helmet, "Шлем", "Шлем стражника", "metall.wav"},
    {Thing::Jug, "Кувшин", "Глиняный кувшин", "steklo.wav"},
    {Thing::Mug, "Кружка", "Кружка с молоком", "derevo.wav"},
    {Thing::Spoon, "Ложка", "Серебряная ложка", "zvon.wav"},
    {Thing::Die, "Игральная кость", "Игральная кость", "derevo.wav"},
    {Thing::WizardHat, "Колпак", "Колпак волшебника", "magiya.wav"},
    {Thing::Boot, "Сапог", "Сапог-скороход", "derevo.wav"},
    {Thing::Tooth, "Зуб дракона", "Зуб дракона", "kost.wav"},
};

const ThingInfo& Info(Thing t) {
  for (const ThingInfo& i : kThings)
    if (i.thing == t) return i;
  throw std::logic_error("no such thing");
}

using T = Thing;
const std::vector<Thing> kForestPool = {
    T::Feather, T::Mushroom, T::Acorn, T::PineCone, T::MapleLeaf, T::Apple, T::Pear,      T::Butterfly, T::Snail,
    T::Flower,  T::Carrot,   T::Fish,  T::Spider,   T::Shell,     T::Key,   T::Horseshoe, T::Ring,      T::Lantern,
    T::Axe,     T::Arrow,    T::Boot,  T::Bell,     T::Letter,    T::Mug,   T::WizardHat};
const std::vector<Thing> kLairPool = {T::Coin,      T::Crystal,   T::DragonEgg, T::Skull,  T::Bone,    T::Tooth,
                                      T::Sword,     T::Dagger,    T::Shield,    T::Crown,  T::Goblet,  T::Ring,
                                      T::Amulet,    T::Key,       T::Helmet,    T::Potion, T::Lantern, T::Axe,
                                      T::Horseshoe, T::Hourglass, T::Spider,    T::Candle, T::Bell,    T::Letter};
const std::vector<Thing> kCastlePool = {
    T::Goblet, T::Candle,  T::Book,      T::Letter, T::Hourglass, T::Crown, T::Key,    T::Sword,  T::Shield, T::Dagger,
    T::Bell,   T::Jug,     T::Mug,       T::Spoon,  T::Die,       T::Apple, T::Pear,   T::Potion, T::Ring,   T::Amulet,
    T::Helmet, T::Lantern, T::WizardHat, T::Boot,   T::Feather,   T::Coin,  T::Carrot, T::Fish};

// The named colours of the description format that a pixel can have, white left out: white
// is the mask's "nothing here".
struct NamedColour {
  const char* name;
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

std::string Spell(Notation n, std::uint32_t value, const char* name) {
  char buf[32];
  switch (n) {
    case Notation::NameAsIs:
      return name;
    case Notation::NameUpper: {
      std::string s = name;
      for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
      return s;
    }
    case Notation::NameLower: {
      std::string s = name;
      for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
      return s;
    }
    case Notation::Dollar:
      std::snprintf(buf, sizeof buf, "$%06X", value);
      return buf;
    case Notation::DollarLower:
      std::snprintf(buf, sizeof buf, "$%x", value);
      return buf;
    case Notation::ZeroX:
      std::snprintf(buf, sizeof buf, "0x%06X", value);
      return buf;
    case Notation::Decimal:
      std::snprintf(buf, sizeof buf, "%u", value);
      return buf;
  }
  return {};
}

struct GroupSpec {
  Thing thing;
  int count;
  const char* name;
  const char* key;
};

struct LevelShape {
  int objects;
  GroupSpec group;  // count 0: no group on this level
};

const LevelShape kShapes[15] = {
    {10, {T::Apple, 0, "", ""}},
    {12, {T::Mushroom, 3, "Три гриба", "griby"}},
    {14, {T::Acorn, 0, "", ""}},
    {15, {T::Apple, 2, "Два яблока", "яблоки"}},
    {16, {T::Feather, 3, "Три пера", "Feathers"}},
    {13, {T::Coin, 3, "Три монеты", "coins"}},
    {15, {T::Bone, 0, "", ""}},
    {16, {T::Crystal, 3, "Кристаллы", "crystals"}},
    {17, {T::Coin, 3, "Золотые монеты", "Coins"}},
    {18, {T::DragonEgg, 4, "Четыре яйца", "eggs"}},
    {14, {T::Key, 0, "", ""}},
    {16, {T::Book, 3, "Три книги", "books"}},
    {17, {T::Candle, 3, "Три свечи", "svechi"}},
    {18, {T::Sword, 2, "Два меча", "мечи"}},
    {20, {T::Coin, 3, "Королевская казна", "coins"}},
};

}  // namespace

LevelPlan PlanLevel(int number) {
  LevelPlan plan;
  plan.number = number;
  plan.theme = number <= 5 ? Theme::Forest : number <= 10 ? Theme::Lair : Theme::Castle;
  plan.variant = (number - 1) % 5;
  const std::vector<Thing>& pool = plan.theme == Theme::Forest ? kForestPool
                                   : plan.theme == Theme::Lair ? kLairPool
                                                               : kCastlePool;
  Rng rng(SeedOf("level plan", std::uint64_t(number)));
  const LevelShape& shape = kShapes[number - 1];

  std::vector<Thing> bag = pool;
  bag.erase(std::remove(bag.begin(), bag.end(), shape.group.thing), bag.end());
  for (std::size_t i = bag.size(); i > 1; --i) std::swap(bag[i - 1], bag[std::size_t(rng.Int(0, int(i) - 1))]);

  // The group's objects stand apart in the table, so the list shows it at its first member.
  int singles = shape.objects - shape.group.count;
  std::vector<int> group_slots;
  for (int k = 0; k < shape.group.count; ++k) group_slots.push_back(1 + k * (shape.objects - 2) / shape.group.count);
  int next_single = 0;
  for (int i = 0; i < shape.objects; ++i) {
    HiddenObject o;
    if (std::find(group_slots.begin(), group_slots.end(), i) != group_slots.end()) {
      o.thing = shape.group.thing;
      o.tint = i;
      o.name = shape.group.name;
      o.sound = Info(o.thing).sound;
      o.group = shape.group.key;
    } else {
      if (next_single >= singles || next_single >= int(bag.size())) throw std::logic_error("level plan overflow");
      o.thing = bag[std::size_t(next_single++)];
      o.tint = rng.Int(0, 3);
      const ThingInfo& info = Info(o.thing);
      o.name = rng.Chance(0.35) ? info.long_name : info.name;
      // Some finds are silent.
      o.sound = rng.Chance(0.2) ? "none" : info.sound;
      o.group = "none";
    }
    plan.objects.push_back(o);
  }

  // Colours: every level mixes named colours in several letter cases with "$", "0x" and
  // decimal numbers; no two objects of a level share a colour, and none is white.
  std::set<std::uint32_t> used;
  std::vector<int> named_order(std::size(kNamed));
  for (std::size_t i = 0; i < named_order.size(); ++i) named_order[i] = int(i);
  for (std::size_t i = named_order.size(); i > 1; --i)
    std::swap(named_order[i - 1], named_order[std::size_t(rng.Int(0, int(i) - 1))]);
  std::size_t named_next = 0;
  static const Notation kCycle[] = {Notation::NameAsIs, Notation::Dollar,    Notation::Decimal,    Notation::NameUpper,
                                    Notation::ZeroX,    Notation::NameLower, Notation::DollarLower};
  for (std::size_t i = 0; i < plan.objects.size(); ++i) {
    HiddenObject& o = plan.objects[i];
    Notation n = kCycle[(i + std::size_t(number) * 3) % std::size(kCycle)];
    bool by_name = n == Notation::NameAsIs || n == Notation::NameUpper || n == Notation::NameLower;
    if (by_name && named_next < named_order.size()) {
      const NamedColour& nc = kNamed[named_order[named_next++]];
      if (used.count(nc.value))
        by_name = false;
      else {
        o.mask_colour = nc.value;
        o.colour_text = Spell(n, nc.value, nc.name);
      }
    } else {
      by_name = false;
    }
    if (!by_name) {
      if (n != Notation::Dollar && n != Notation::DollarLower && n != Notation::ZeroX) n = Notation::Decimal;
      std::uint32_t v;
      do {
        v = std::uint32_t(rng.Next() & 0xFFFFFF);
      } while (v == 0xFFFFFF || used.count(v));
      o.mask_colour = v;
      o.colour_text = Spell(n, v, "");
    }
    used.insert(o.mask_colour);
  }
  return plan;
}

std::vector<std::string> ObjectSoundNames() {
  std::set<std::string> names;
  for (const ThingInfo& i : kThings) names.insert(i.sound);
  return {names.begin(), names.end()};
}

}  // namespace mkdemo
