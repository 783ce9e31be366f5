#pragma once
#include <string>

// Where a game's saves go when they do not stay in its own folder: a folder of its own under
// the user's data folder, so that two games never see each other's saves and no save is
// ever written into a build or an installation.
namespace menu {

// A game told apart by its content, not by where it lies: 16 hexadecimal digits of a hash of
// its two archive indexes (names, places and sizes of every entry) at ContentRoot. The same
// game keeps its saves when it is moved, rebuilt or installed again; a game whose content
// changes is another game.
std::string GameFingerprint();

// $XDG_DATA_HOME/korvelna/games/<fingerprint>, Windows-1251 (it may not exist yet).
std::string GameDataFolder();

}  // namespace menu
