#pragma once
// Every member of the world state registry, in one list: X(name, type, Group).
// The list order is the registry's order (members(), the save record, the state dump).
// Names are spelled exactly as the game's clips and the save record use them, typos included
// (shavel, spary, sissor, ballon, bluck): renaming one would orphan saved games.

#define MYVAR_MEMBERS(X)                                                                          \
    /* Ui: state of the services during play; never saved. */                                     \
    X(monopen, bool, Ui)                                                                          \
    X(monVal, bool, Ui)                                                                           \
    X(Hint_clicked, bool, Ui)                                                                     \
    X(yes_Clicked, bool, Ui)                                                                      \
    X(no_Clicked, bool, Ui)                                                                       \
    X(screenDismiss, bool, Ui)                                                                    \
    /* Position: last room view's frame, open close-up's hotspot number, close-up open. */        \
    X(lastFrame, int, Position)                                                                   \
    X(TopCount, int, Position)                                                                    \
    X(HitClip, bool, Position)                                                                    \
    /* Counter: how many of each stackable collectible are held (items 9, 10, 21, 63). */         \
    X(RoundCount, double, Counter)                                                                \
    X(SymbolCount, double, Counter)                                                               \
    X(StickCount, double, Counter)                                                                \
    X(NailCount, double, Counter)                                                                 \
    /* Taken: an item was picked up, by item id (item 9 has two finds). */                        \
    X(shape_taken, bool, Taken)     /*  1 */                                                      \
    X(piece1_taken, bool, Taken)    /*  2 */                                                      \
    X(pin_taken, bool, Taken)       /*  3 */                                                      \
    X(magnet_taken, bool, Taken)    /*  4 */                                                      \
    X(lens_taken, bool, Taken)      /*  5 */                                                      \
    X(heart_taken, bool, Taken)     /*  6 */                                                      \
    X(sis1_taken, bool, Taken)      /*  7 */                                                      \
    X(key1_taken, bool, Taken)      /*  8 */                                                      \
    X(battery1_taken, bool, Taken)  /*  9 */                                                      \
    X(battery2_taken, bool, Taken)  /*  9 */                                                      \
    X(wire_taken, bool, Taken)      /* 11 */                                                      \
    X(zip_taken, bool, Taken)       /* 12 */                                                      \
    X(piece2_taken, bool, Taken)    /* 13 */                                                      \
    X(shavel_taken, bool, Taken)    /* 14 */                                                      \
    X(pen_taken, bool, Taken)       /* 15 */                                                      \
    X(ballon_taken, bool, Taken)    /* 16 */                                                      \
    X(pad_taken, bool, Taken)       /* 17 */                                                      \
    X(powerband_taken, bool, Taken) /* 19 */                                                      \
    X(remote_taken, bool, Taken)    /* 20 */                                                      \
    X(net_taken, bool, Taken)       /* 22 */                                                      \
    X(coin1_taken, bool, Taken)     /* 23 */                                                      \
    X(blue_taken, bool, Taken)      /* 24 */                                                      \
    X(yellow_taken, bool, Taken)    /* 25 */                                                      \
    X(flower1_taken, bool, Taken)   /* 26 */                                                      \
    X(flower2_taken, bool, Taken)   /* 27 */                                                      \
    X(green_taken, bool, Taken)     /* 28 */                                                      \
    X(wheel_taken, bool, Taken)     /* 29 */                                                      \
    X(rect_taken, bool, Taken)      /* 30 */                                                      \
    X(chain_taken, bool, Taken)     /* 31 */                                                      \
    X(coin2_taken, bool, Taken)     /* 32 */                                                      \
    X(stick_taken, bool, Taken)     /* 33 */                                                      \
    X(spary_taken, bool, Taken)     /* 34 */                                                      \
    X(handle_taken, bool, Taken)    /* 35 */                                                      \
    X(eduki_taken, bool, Taken)     /* 36 */                                                      \
    X(spanner_taken, bool, Taken)   /* 37 */                                                      \
    X(handle1_taken, bool, Taken)   /* 39 */                                                      \
    X(mobile_taken, bool, Taken)    /* 40 */                                                      \
    X(clue_taken, bool, Taken)      /* 41 */                                                      \
    X(sheet1_taken, bool, Taken)    /* 42 */                                                      \
    X(sis2_taken, bool, Taken)      /* 43 */                                                      \
    X(coin3_taken, bool, Taken)     /* 44 */                                                      \
    X(book_taken, bool, Taken)      /* 45 */                                                      \
    X(lighter_taken, bool, Taken)   /* 46 */                                                      \
    X(wire1_taken, bool, Taken)     /* 47 */                                                      \
    X(star_taken, bool, Taken)      /* 48 */                                                      \
    X(candle_taken, bool, Taken)    /* 49 */                                                      \
    X(gum1_taken, bool, Taken)      /* 50 */                                                      \
    X(keys_taken, bool, Taken)      /* 51 */                                                      \
    X(lighter1_taken, bool, Taken)  /* 52 */                                                      \
    X(pen1_taken, bool, Taken)      /* 53 */                                                      \
    X(remote1_taken, bool, Taken)   /* 54 */                                                      \
    X(magi_taken, bool, Taken)      /* 56 */                                                      \
    X(sissors_taken, bool, Taken)   /* 57 */                                                      \
    X(skey_taken, bool, Taken)      /* 59 */                                                      \
    X(red_taken, bool, Taken)       /* 60 */                                                      \
    X(gum_taken, bool, Taken)       /* 61 */                                                      \
    X(ladder_taken, bool, Taken)    /* 62 */                                                      \
    X(paper_taken, bool, Taken)     /* 64 */                                                      \
    X(obj1_taken, bool, Taken)      /* 65 */                                                      \
    X(diamond_taken, bool, Taken)   /* 66 */                                                      \
    X(spary1_taken, bool, Taken)    /* 67 */                                                      \
    /* Hit: an item was used on its target, by item-use rule (rule / item). */                    \
    X(ladder_hit, bool, Hit)    /*  1 / 62 */                                                     \
    X(key3_hit, bool, Hit)      /*  2 / 51; also opens the way out of the first room */           \
    X(shavel_hit, bool, Hit)    /*  3 / 14 */                                                     \
    X(lock_hit, bool, Hit)      /*  4 / 39 */                                                     \
    X(wheel_hit, bool, Hit)     /*  5 / 29 */                                                     \
    X(shape_hit, bool, Hit)     /*  6 /  1 */                                                     \
    X(spanner_hit, bool, Hit)   /*  7 / 37 */                                                     \
    X(key1_hit, bool, Hit)      /*  8 /  8 */                                                     \
    X(diamond_hit, bool, Hit)   /*  9 / 66 */                                                     \
    X(nope_hit, bool, Hit)      /* 10 / 65 */                                                     \
    X(eduki_hit, bool, Hit)     /* 11 / 36 */                                                     \
    X(remote_hit, bool, Hit)    /* 12 / 54 */                                                     \
    X(zip_hit, bool, Hit)       /* 13 / 12 */                                                     \
    X(stick_hit, bool, Hit)     /* 14 / 33 */                                                     \
    X(magnet1_hit, bool, Hit)   /* 15 /  4 */                                                     \
    X(star_hit, bool, Hit)      /* 16 / 48 */                                                     \
    X(heart_hit, bool, Hit)     /* 17 /  6 */                                                     \
    X(key2_hit, bool, Hit)      /* 18 / 59 */                                                     \
    X(handle_hit, bool, Hit)    /* 19 / 35 */                                                     \
    X(magstick_hit, bool, Hit)  /* 20 / 56 */                                                     \
    X(spary_hit, bool, Hit)     /* 21 / 34 */                                                     \
    X(sheet_hit, bool, Hit)     /* 22 / 64 */                                                     \
    X(flower1_hit, bool, Hit)   /* 23 / 26 */                                                     \
    X(flower2_hit, bool, Hit)   /* 24 / 30 */                                                     \
    X(flower3_hit, bool, Hit)   /* 25 / 27 */                                                     \
    X(net_hit, bool, Hit)       /* 26 / 22 */                                                     \
    X(sissor_hit, bool, Hit)    /* 27 / 57 */                                                     \
    X(keys_hit, bool, Hit)      /* 28 /  2 */                                                     \
    X(gum1_hit, bool, Hit)      /* 29 / 50 */                                                     \
    X(lighter_hit, bool, Hit)   /* 30 / 52 */                                                     \
    X(pen_hit, bool, Hit)       /* 31 / 53 */                                                     \
    X(spary1_hit, bool, Hit)    /* 32 / 67 */                                                     \
    X(battery1_hit, bool, Hit)  /* 33 /  9 */                                                     \
    X(battery2_hit, bool, Hit)  /* 34 /  9 */                                                     \
    X(smiley1_hit, bool, Hit)   /* 35 / 23 */                                                     \
    X(smiley2_hit, bool, Hit)   /* 36 / 44 */                                                     \
    X(smiley3_hit, bool, Hit)   /* 37 / 32 */                                                     \
    X(color1_hit, bool, Hit)    /* 38 / 24 */                                                     \
    X(color2_hit, bool, Hit)    /* 39 / 25 */                                                     \
    X(color3_hit, bool, Hit)    /* 40 / 60 */                                                     \
    X(color4_hit, bool, Hit)    /* 41 / 28 */                                                     \
    X(magnet_hit, bool, Hit)    /* 42 /  4 */                                                     \
    X(rope_hit, bool, Hit)      /* 43 / 47 */                                                     \
    X(sis_hit, bool, Hit)       /* 44 / 43 */                                                     \
    X(bluck_hit, bool, Hit)     /* 46 / 11 */                                                     \
    X(power_hit, bool, Hit)     /* 47 / 19 */                                                     \
    X(pin_hit, bool, Hit)       /* 49 /  3 */                                                     \
    X(flower_hit, bool, Hit)    /* rules 23-25, once flower1..3 are all placed */                 \
    X(smiley_hit, bool, Hit)    /* rules 35-37, once smiley1..3 are all placed */                 \
    X(color_hit, bool, Hit)     /* rules 38-41, once color1..4 are all placed */                  \
    X(smil44_hit, bool, Hit)    /* the smiley set (item 55) went into the inventory */            \
    X(smil45_hit, bool, Hit)    /* the colour set (item 58) went into the inventory */            \
    /* Solved: a lock or puzzle was solved. */                                                    \
    X(num379, bool, Solved)    /* lock _098Symbol10_557 */                                        \
    X(num683, bool, Solved)    /* lock k87Symbol14_407 */                                         \
    X(num714, bool, Solved)    /* lock k87Symbol8_392 */                                          \
    X(num946, bool, Solved)    /* lock jh67Symbol2_430 */                                         \
    X(colordone, bool, Solved) /* puzzle jh67Symbol5_439 */                                       \
    X(puzzle, bool, Solved)    /* lamp panel _12wSymbol23_101 */                                  \
    X(puzzle1, bool, Solved)   /* flood board __oSymbol14copy2_515 */                             \
    /* Hint: the three clue clips revealed their clue. */                                         \
    X(hint1, bool, Hint)                                                                          \
    X(hint2, bool, Hint)                                                                          \
    X(hint3, bool, Hint)                                                                          \
    /* Action: a one-time action in a close-up or examine page was done (8, 12, 14 unused). */    \
    X(click1, bool, Action)                                                                       \
    X(click2, bool, Action)                                                                       \
    X(click3, bool, Action)                                                                       \
    X(click4, bool, Action)                                                                       \
    X(click5, bool, Action)                                                                       \
    X(click6, bool, Action)                                                                       \
    X(click7, bool, Action)                                                                       \
    X(click9, bool, Action)                                                                       \
    X(click10, bool, Action)                                                                      \
    X(click11, bool, Action)                                                                      \
    X(click13, bool, Action)                                                                      \
    X(click15, bool, Action)                                                                      \
    X(click16, bool, Action)                                                                      \
    X(click17, bool, Action)                                                                      \
    X(click18, bool, Action)                                                                      \
    X(click19, bool, Action)                                                                      \
    X(click20, bool, Action)                                                                      \
    X(click21, bool, Action)                                                                      \
    X(click22, bool, Action)                                                                      \
    X(click23, bool, Action)                                                                      \
    X(click24, bool, Action)                                                                      \
    X(click25, bool, Action)                                                                      \
    X(click26, bool, Action)                                                                      \
    X(click27, bool, Action)                                                                      \
    X(click37, bool, Action)                                                                      \
    X(click28, bool, Action)                                                                      \
    X(click29, bool, Action)                                                                      \
    X(click30, bool, Action)                                                                      \
    X(click31, bool, Action)                                                                      \
    X(click32, bool, Action)                                                                      \
    X(click33, bool, Action)                                                                      \
    X(click34, bool, Action)                                                                      \
    X(click35, bool, Action)                                                                      \
    X(click36, bool, Action)                                                                      \
    X(click38, bool, Action)
