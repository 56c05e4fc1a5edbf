// The tuning values that several parts of the game share.
#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/Words.h"

namespace game::Constants {

// Ordered by width, then by height. RESOLUTION_DEFAULT repeats one of these strings, the third, so
// a change to that entry must be made there too.
inline constexpr auto RESOLUTIONS =
    words("800x600", "1024x768", "1280x720", "1366x768", "1368x768", "1440x900", "1600x900", "1600x1200",
          "1680x1050", "1920x1080", "1920x1200");
// The scale of the touch controls, by GameData::controlScale.
inline constexpr std::array CONTROL_SCALE_ARRAY{1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4};
// The stars that open each world. No number of stars opens the last one.
inline constexpr std::array ARRAY_STARS{0, 3, 18, 42, 69, 96, 120, 138, 168, 1000};
// The three columns of the first boss.
inline constexpr std::array GIANT_BOSS_POSS{80.0, 240.0, 400.0};

// Lives, health and bosses.
inline constexpr int NORMAL_STARTING_LIVES = 3;
// Zero is a valid start here, so code must not take a count of 0 for "not set".
inline constexpr int HARDCORE_STARTING_LIVES = 0;
inline constexpr int COOP_STARTING_LIVES = 1;
inline constexpr int MAX_HEALTH = 4;
// The two thresholds are also starting counts: normal play begins at 3, hardcore at 0, and co-op
// lies between them.
inline constexpr int LIVES_COLOR_CHANGE_1 = 3;
inline constexpr int LIVES_COLOR_CHANGE_2 = 0;
// Each of the three can be changed alone, though all are 30.
inline constexpr int BOSS_LIVES_1 = 30;
inline constexpr int BOSS_LIVES_2 = 30;
inline constexpr int BOSS_LIVES_3 = 30;
inline constexpr Seconds BOSS_SCALE_TIME = 0.2s;
// Both axes shrink by the same 2 percent, which keeps the proportions; unequal values would
// distort the picture.
inline constexpr double BOSS_SCALE_X = 0.98;
inline constexpr double BOSS_SCALE_Y = 0.98;
inline constexpr double LIFE_BAR_Y = 54;

// The arena, in stage units.
inline constexpr double STAGE_WIDTH = 480;
inline constexpr double STAGE_HEIGHT = 320;
inline constexpr double STAGE_HEIGHT_COMPLETE = 360;
// Half of STAGE_WIDTH, written out and not computed, so the two must change together. The middle
// column of GIANT_BOSS_POSS lies here as well.
inline constexpr double STAGE_WIDTH_HALF = 240;
// Equal to STAGE_WIDTH but not derived from it.
inline constexpr double PLAYABLE_WIDTH = 480;
inline constexpr double GAME_TOP = 16;
// Negative, so above the stage's top edge, as y grows downwards. From roof to floor is 279 + 83 =
// 362 units, against 263 from GAME_TOP.
inline constexpr double GAME_ROOF = -83;
inline constexpr double GAME_FLOOR = 279;
inline constexpr double GAME_HALF_POS_Y = 151;
// Longer than the 362 units between roof and floor, so a wall can cover that whole span with 58 to
// spare.
inline constexpr double WALL_HEIGHT = 420;
inline constexpr double GAME_ADDED_HEIGHT = 80;
inline constexpr double CONTROLS_HEIGHT = 78;
// At 0 nothing is taken from the sides, in agreement with PLAYABLE_WIDTH being the full stage
// width.
inline constexpr double LATERAL_HUD_WIDTH = 0;
inline constexpr double TOP_HUD_HEIGHT = 0;
// The stage measures a whole number of tiles, 48 by 32. A size that does not divide 480 and 320
// would leave a part tile at an edge.
inline constexpr double TILE_SIZE = 10;
// The same height as GAME_TOP; move both together to keep them level.
inline constexpr double BG_Y = 16;

// Counts and limits.
inline constexpr int CANT_WORLDS = 9;
inline constexpr int CANT_LEVELS_PER_WORLD = 10;
inline constexpr int CANT_SONGS_PER_WORLD = 3;
inline constexpr int CANT_THUMBS_SURVIVAL = 12;
inline constexpr int CANT_SURVIVAL_ENEMIES = 10;
// Equals eight times CANT_STARS_PER_WORLD plus twice CANT_STARS_PER_SPECIAL_WORLD: 240 + 6. It
// must stay below the last entry of ARRAY_STARS, 1000, which is out of reach for that reason.
inline constexpr int CANT_STARS_TOTAL = 246;
// Three for each of the CANT_LEVELS_PER_WORLD levels: 10 * 3 = 30. Changing the number of levels
// changes this and the total.
inline constexpr int CANT_STARS_PER_WORLD = 30;
inline constexpr int CANT_STARS_PER_SPECIAL_WORLD = 3;
inline constexpr int CANT_POWERUPS = 13;
inline constexpr int CANT_POWERUPS_FREE = 10;
// One below the first index: an increment gives 0, but the value itself must not index an array.
inline constexpr int START_POWERUP_N = -1;
inline constexpr int MAX_PLAYERS = 2;
inline constexpr int MAX_UPGRADE_LEVEL = 10;
inline constexpr int CANT_CONTROLS = 3;
inline constexpr int CANT_LOADING_ANIMS = 18;
// Lower than CANT_LOADING_ANIMS, so an index drawn from the full 18 can be out of range for the
// mobile count.
inline constexpr int CANT_LOADING_ANIMS_MOBILE = 13;
inline constexpr int CANT_LOADING_TIPS = 35;
inline constexpr int CANT_CLOVERS = 100;
// Five digits show at most 99999; a larger amount needs a sixth.
inline constexpr int COINS_DIGITS = 5;
inline constexpr int SCORE_DIGITS = 5;

// Achievements, and the sizes of their sections.
inline constexpr int CANT_ACHIEVEMENTS = 76;
inline constexpr int ACHIEVEMENT_TYPES = 4;
// The four sections must add up to CANT_ACHIEVEMENTS: 25 + 11 + 24 + 16 = 76. A new achievement
// raises its section and the total, and a new section raises ACHIEVEMENT_TYPES as well.
inline constexpr int ACHIEVEMENTS_TYPE_0 = 25;
inline constexpr int ACHIEVEMENTS_TYPE_1 = 11;
inline constexpr int ACHIEVEMENTS_TYPE_2 = 24;
inline constexpr int ACHIEVEMENTS_TYPE_3 = 16;

// Coins and the chest. The ANIM_ counts are the coins that fly to the HUD.
inline constexpr double CHEST_DROP_CHANCE = 0.01;
inline constexpr int CELLS_TO_CHEST = 1000;
inline constexpr int COINS_MENU_GIFT_BASE = 400;
// Half the base: one increment makes 600, two make 800.
inline constexpr int COINS_MENU_GIFT_INCREMENT = 200;
inline constexpr int COINS_ITEM_COIN = 5;
// Worth five single coins.
inline constexpr int COINS_ITEM_BAG = 25;
inline constexpr int ANIM_COINS_ITEM_COIN = 4;
// The number that fly is not the number earned: a bag is worth 25 and shows 8, a coin is worth 5
// and shows 4. The balance must therefore come from the COINS_ values.
inline constexpr int ANIM_COINS_ITEM_BAG = 8;
inline constexpr int ANIM_COINS_ITEM_CHEST = 12;

// In whole seconds of play.
inline constexpr int TIME_TO_OFFER_VIDEOREWARD = 25;
// A plain int, unlike the Seconds below, so it has to be converted before it is compared with one.
inline constexpr int SURIVAL_BG_CHANGE_TIME = 20;

// Delays on a clock.
inline constexpr Seconds LOADING_TIME_MOBILE = 5s;
inline constexpr Seconds LOADING_TIME = 0.1s;
inline constexpr Seconds SECS_TO_CELLS = 1.2s;
// Two seconds longer than SECS_TO_CELLS.
inline constexpr Seconds SECS_TO_CELS_X = 3.2s;
inline constexpr Seconds SECS_TO_PLATS = 1.4s;
// A length of time in spite of its name: a larger value means slower, not faster.
inline constexpr Seconds PLATFORM_SPEED = 0.06s;
inline constexpr Seconds TIME_TO_CHAT_AFTER_BG = 1.25s;
inline constexpr Seconds SHORT_BG_CHANGE_DURATION = 0.35s;
inline constexpr Seconds TETRIS_DANCE_TIME = 2.5s;
inline constexpr Seconds CEL_TIME_AFTER_DANCE = 2.2s;
inline constexpr Seconds PU_POPUP_TIME = 0.6s;

// Durations in frames at 30 a second: multiply by Main::factor.
inline constexpr int TIME_BOSS_HURTED = 12;
inline constexpr int TIME_COMPUERTA_HURTED = 10;
// 75 frames at 30 a second are 2.5 seconds. At 60 a second the factor has to be 2, giving 150
// frames, for the time to stay the same.
inline constexpr int HURT_DURATION = 75;
inline constexpr int FREEZE_DURATION = 90;
// Half a second a level: two levels make 90 + 30 = 120 frames, or 4 seconds.
inline constexpr int FREEZE_INCREMENT_DURATION_PER_LEVEL = 15;
// Four seconds, one more than FREEZE_DURATION; the increments of the two are equal, so at equal
// levels the gap stays.
inline constexpr int INVULNERABILITY_DURATION = 120;
inline constexpr int INVULNERABILITY_INCREMENT_DURATION_PER_LEVEL = 15;
inline constexpr int TIME_TO_CHAT = 30;
inline constexpr int TIME_TO_BG_CHANGE = 20;
inline constexpr int TRAP_DURATION = 85;
inline constexpr int HIELO_DURATION = 70;
inline constexpr int VOLCAN_DURATION = 70;
inline constexpr int EMBERS_DURATION = 45;
// Under two seconds: 50 / 30 is about 1.67.
inline constexpr int COMBO_TIME_WINDOW = 50;
inline constexpr int TIME_TO_REVIVE = 120;
inline constexpr int DURATION_BLOOD_CELL = 50;
// A third of a second longer than DURATION_BLOOD_CELL.
inline constexpr int DURATION_BLOOD_SPECIAL = 60;
inline constexpr int TIME_INACTIVE_TO_REST = 90;

// Speeds and motion.
inline constexpr double CLONO_BIRTH_SPEED_Y = 70;
inline constexpr double HURT_SPEED_Y = 34;
inline constexpr double HURT_SPEED_Y_PACMAN = 4;
// A factor, not a speed: it brings 310 down to 238.7 and 270 to 207.9.
inline constexpr double VEL_SLOW_FACTOR = 0.77;
// The limits fall with the size of the body, by 20 a step: the 38 wide one may reach 310, the 16
// wide one only 270.
inline constexpr double MAX_VEL_MAYOR = 310;
inline constexpr double MAX_VEL_MEDIA = 290;
inline constexpr double MAX_VEL_MENOR = 270;
// Ten degrees in radians, the unit of GameObject::rotation.
inline constexpr double MINI_INCLINATION = 0.17453;
inline constexpr double WORLD_SPEED = 2.6;
inline constexpr double WORLD_DIST = 8;
inline constexpr double SCALE_MIN_CARRUSEL = 0.6;

// The bodies of the cells and of what they shoot.
inline constexpr double WIDTH_MAYOR = 38, HEIGHT_MAYOR = 40;
inline constexpr double WIDTH_MEDIA = 26, HEIGHT_MEDIA = 28;
// The only square one of these three; the other two are 2 units taller than wide.
inline constexpr double WIDTH_MENOR = 16, HEIGHT_MENOR = 16;
inline constexpr double WIDTH_MADRE = 64, HEIGHT_MADRE = 78;
// The same box as MAYOR, as are CRUZ, CANION, HIELERA and VOLCANICA, but each has its own pair, so
// resizing one leaves the others alone. BOMBA is 2 units narrower.
inline constexpr double WIDTH_ESCUPIDORA = 38, HEIGHT_ESCUPIDORA = 40;
inline constexpr double WIDTH_CRUZ = 38, HEIGHT_CRUZ = 40;
inline constexpr double WIDTH_CANION = 38, HEIGHT_CANION = 40;
inline constexpr double WIDTH_BOMBA = 36, HEIGHT_BOMBA = 40;
inline constexpr double WIDTH_HIELERA = 38, HEIGHT_HIELERA = 40;
inline constexpr double WIDTH_VOLCANICA = 38, HEIGHT_VOLCANICA = 40;
inline constexpr double WIDTH_MOCO = 8, HEIGHT_MOCO = 8;
inline constexpr double WIDTH_GOTA = 4, HEIGHT_GOTA = 6;

// The points that each cell created in a level adds to the score needed for three stars, and for two.
inline constexpr int SCORE_TO_3_MAYOR = 2880, SCORE_TO_3_MEDIA = 960, SCORE_TO_3_MENOR = 240;
// Two thirds of the three-star values, a ratio to keep when either line changes. A level that
// creates one of each size needs 2880 + 960 + 240 = 4080 points for three stars and 2720 for two.
inline constexpr int SCORE_TO_2_MAYOR = 1920, SCORE_TO_2_MEDIA = 640, SCORE_TO_2_MENOR = 160;

// Display layers, lowest first.
inline constexpr int BG_Z = 0;
inline constexpr int OVERBG_Z = 1;
inline constexpr int PLATFORM_Z = 2;
inline constexpr int LADDER_Z = 3;
inline constexpr int PLATFORM_HEAD_Z = 4;
inline constexpr int OIL_BARREL_Z = 5;
inline constexpr int BLOOD_Z = 6;
inline constexpr int WORLD_CHARACTER_Z = 7;
inline constexpr int BOSS_Z = 8;
// Shares its layer with BOSS_Z, so which of them is in front depends on the order in which they
// join the layer, not on these numbers.
inline constexpr int BOSS_COMPUERTA_Z = 8;
// From here on the numbers run without a gap, so a layer put in between means raising all those
// above it.
inline constexpr int PROJECTILE_Z = 9;
inline constexpr int CEL_MADRE_Z = 10;
inline constexpr int CEL_ESCUPIDORA_Z = 11;
inline constexpr int CEL_CRUZ_Z = 12;
inline constexpr int CEL_CANION_Z = 13;
inline constexpr int CEL_BOMBA_Z = 14;
inline constexpr int CEL_HIELERA_Z = 15;
inline constexpr int CEL_VOLCANICA_Z = 16;
// The smaller the body, the higher the layer: one 16 wide is drawn over one 38 wide and is not
// hidden behind it.
inline constexpr int CEL_MAYOR_Z = 17;
inline constexpr int CEL_MEDIA_Z = 18;
inline constexpr int CEL_MENOR_Z = 19;
inline constexpr int CEL_MOCO_Z = 20;
inline constexpr int JAR_Z = 21;
inline constexpr int DRAGON_FIRE_Z = 22;
inline constexpr int DRAGON_Z = 23;
inline constexpr int TOBRINO_Z = 24;
inline constexpr int TOBRINO2_Z = 25;
inline constexpr int FRUIT_Z = 26;
inline constexpr int POWERUP_Z = 27;
inline constexpr int CLONOHIELO_Z = 28;
inline constexpr int CLONOVOLCAN_Z = 29;
inline constexpr int CLONOTRAP_Z = 30;
inline constexpr int CEL_GOTA_Z = 31;
inline constexpr int RAY_Z = 32;
inline constexpr int WORLD_PROJECTILE_Z = 33;
inline constexpr int FX_Z = 34;
inline constexpr int BG_FRONT_Z = 35;
inline constexpr int ARCADE_Z = 36;
inline constexpr int HUD_Z = 37;
inline constexpr int CHAT_Z = 38;
// Holding still under this layer takes in 0 to 38, the HUD and chat included; ACHIEVEMENT_Z stays
// live above.
inline constexpr int POPUP_Z = 39;
inline constexpr int ACHIEVEMENT_Z = 40;

// Layout of menus, pop-ups and dialogue.
inline constexpr double LOGO_X = 6, LOGO_Y = 48;
inline constexpr double BTN_MOBILE_INGAME_SCALE = 0.5;
inline constexpr double BTN_MOBILE_MENU_SCALE = 0.5;
inline constexpr double BTN_MARGEN = 2;
// Negative: used as a gap, it makes neighbours overlap by 4 units.
inline constexpr double BTN_DIST = -4;
inline constexpr double BTN_SPACE_Y = 13;
inline constexpr double POP_BTN_X = 46;
inline constexpr double ARROW_DIST = 30;
inline constexpr double TITLE_Y = 28;
inline constexpr double CHAT_Y = 150;
inline constexpr double NORMAL_CHAT_Y = 0;
// Not the mirror of LOWER_CHAT_Y: this lies 50 above NORMAL_CHAT_Y, the other 40 below it.
inline constexpr double UPPER_CHAT_Y = -50;
inline constexpr double LOWER_CHAT_Y = 40;
inline constexpr double DEDE_GAME_SCALE = 0.2;
inline constexpr double DEDE_LLUVIA_SCALE = 0.35;
// Just short of opaque, so 2 percent of what lies behind still shows.
inline constexpr double FLASH_ALPHA = 0.98;
inline constexpr double GHOST_EYES_Y = 132.5;
inline constexpr double WOOD_SIGN_Y = 268.9;

// Colours.
inline constexpr Color FLASH_COLOR = 0x5EF2FD;
// Equal to FLASH_COLOR and LOADING_BAR_COLOR but written out in each, so a new tint has to be set
// in all three to keep them alike.
inline constexpr Color FLASH_COLOR_BOSS = 0x5EF2FD;
inline constexpr Color LOADING_BAR_COLOR = 0x5EF2FD;
inline constexpr Color CLONOCELL_GREEN_COLOR = 0x65E201;
inline constexpr Color FONT_COLOR_TITLE = 0xB3FF00;
inline constexpr Color FONT_GREEN = 0xB3FF00;
inline constexpr Color FONT_WHITE = 0xFFFFFF;
inline constexpr Color FONT_BLACK = 0x000000;
inline constexpr Color FONT_BLUE = 0x015F70;
inline constexpr Color FONT_LIGHTBLUE = 0x37D4DD;
inline constexpr Color FONT_LIGHTBLUE_HIGHSCORE = 0x38D1DF;
inline constexpr Color FONT_ORANGE = 0xFFC000;
inline constexpr Color FONT_YELLOW = 0xFCEF00;
inline constexpr Color FONT_FUCSIA = 0xFF337D;
inline constexpr Color FONT_DESABLED = 0x808080;
// Red is the top byte, then green, then blue: 0xCA0000 is red at 202 of 255 with nothing of the
// others.
inline constexpr Color FONT_RED = 0xCA0000;

// Fonts. FONT_ALT is the one that has Chinese.
inline constexpr auto FONT_TEXT = "font_text";
// The same font as FONT_TEXT, but as its own string: changing one does not change the other.
inline constexpr auto FONT_HUD = "font_text";
inline constexpr auto FONT_TITLE = "font_title";
inline constexpr auto FONT_LOCK = "lock_font";
inline constexpr auto FONT_PONG = "font_pong";  // The digits of the paddle match.
inline constexpr auto FONT_ALT = "Verdana";
inline constexpr double FONT_SIZE_TITLE = 30;
inline constexpr double FONT_SIZE_SECONDS = 32;
inline constexpr double FONT_SIZE_SCORE_PC = 28;
inline constexpr double FONT_SIZE_WORLDS = 30;
inline constexpr double FONT_SIZE_HEALTH = 22;
inline constexpr double FONT_SIZE_SUBTITLE = 17;
inline constexpr double FONT_SIZE_PRICE = 16;
inline constexpr double FONT_SIZE_SLIDES = 10;
inline constexpr double FONT_SIZE_POWERUP = 20;
inline constexpr double FONT_SIZE_END_TITLE = 26;
// A suffix does not mean one size throughout: M is 9 here and 10 in the text sizes, and XL is 16
// against 14.
inline constexpr double FONT_SIZE_HUD_S = 7;
inline constexpr double FONT_SIZE_HUD_M = 9;
inline constexpr double FONT_SIZE_HUD_L = 10;
inline constexpr double FONT_SIZE_HUD_XL = 16;
// The text sizes go down in even steps of 2, from 16 here to 4 at XXS.
inline constexpr double FONT_SIZE_TEXT_XXL = 16;
inline constexpr double FONT_SIZE_TEXT_XL = 14;
inline constexpr double FONT_SIZE_TEXT_L = 12;
inline constexpr double FONT_SIZE_TEXT_M = 10;
inline constexpr double FONT_SIZE_TEXT_S = 8;
inline constexpr double FONT_SIZE_TEXT_XS = 6;
inline constexpr double FONT_SIZE_TEXT_XXS = 4;

// Atlases.
inline constexpr auto SPRITESHEET_GAME = "tobrino_spritesheet_game";
// Defined through SPRITESHEET_GAME, so a new name there reaches this and the HUD's; giving either
// its own atlas means giving it its own string.
inline constexpr auto SPRITESHEET_CONOCELLS = SPRITESHEET_GAME;
inline constexpr auto SPRITESHEET_HUD = SPRITESHEET_GAME;
inline constexpr auto SPRITESHEET_MENU = "tobrino_spritesheet_menu";

// Defaults and ids.
inline constexpr auto RESOLUTION_DEFAULT = "1280x720";
inline constexpr Pyjama PYJAMA_DEFAULT = Pyjama::classic;
// Of the outfits named here only the classic, dragonball and cuphead ones have a _DEDE partner, so
// code that picks by character needs a fallback for the rest.
inline constexpr Pyjama PYJAMA_DEFAULT_DEDE = Pyjama::classic_dede;
inline constexpr Pyjama PYJAMA_HALLOWEEN = Pyjama::halloween1;
inline constexpr Pyjama PYJAMA_CHRISTMAS = Pyjama::christmas1;
inline constexpr Pyjama PYJAMA_DRAGONBALL = Pyjama::dragonball1;
inline constexpr Pyjama PYJAMA_DRAGONBALL_DEDE = Pyjama::dragonball1_dede;
inline constexpr Pyjama PYJAMA_MARIO = Pyjama::mario1;
inline constexpr Pyjama PYJAMA_MEGAMAN = Pyjama::megaman1;
inline constexpr Pyjama PYJAMA_CUPHEAD = Pyjama::cuphead1;
inline constexpr Pyjama PYJAMA_CUPHEAD_DEDE = Pyjama::cuphead1_dede;

// The boards of the game services. Their identifiers there are settings, in assets/services.json.
inline constexpr Leaderboard LEADERBOARD_MONEY = Leaderboard::money;
inline constexpr Leaderboard LEADERBOARD_TIME = Leaderboard::time;
inline constexpr Leaderboard LEADERBOARD_SCORE = Leaderboard::score;

}  // namespace game::Constants
