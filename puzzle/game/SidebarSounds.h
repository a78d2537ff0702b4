#pragma once

class Sidebar;

// Gives the sidebar's stars, fairies and lanterns their hover sounds and a
// silent click (the bars play their own effects through the game's events).
void giveSidebarSounds(Sidebar& sidebar);
