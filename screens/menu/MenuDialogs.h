#pragma once

class TMenu;

// Makes every dialog of the game that is reached from the main menu or
// through the application-wide requests of GameEvents (options, profiles,
// new player, exit confirmation, help, credits, level selection, secret),
// so that all of them exist before the first frame. Called once by
// TMenu::create().
void createMenuDialogs(TMenu* menu);
