-- Healing items, drop lotteries of breakable objects, tap items with their lotteries and the
-- experience pieces.

-- Heal amounts of the healing items (BattleItem.Kind 1 to 4).
INSERT INTO master_recovery_hp_items (id, enable, recovery_value) VALUES
    (1, 1, 100),
    (2, 1, 300),
    (3, 1, 500),
    (4, 1, 1000);

-- Drop lotteries 1 and 2: healing items and the experience magnet (kind 1), tap items (kind 2) and
-- the power-up drink item skill (kind 3, Skill.Kind 179).
INSERT INTO master_drop_item_lotteries (id, enable, generation, lottery_id, rate, kind, item_id, item_num) VALUES
    (1, 1, 'g1', 1, 40, 1, 1, 0),
    (2, 1, 'g1', 1, 20, 1, 2, 0),
    (3, 1, 'g1', 1, 10, 1, 5, 0),
    (4, 1, 'g1', 1, 20, 2, 94, 1),
    (5, 1, 'g1', 1, 10, 3, 179, 0),
    (6, 1, 'g1', 2, 50, 1, 3, 0),
    (7, 1, 'g1', 2, 30, 1, 4, 0),
    (8, 1, 'g1', 2, 20, 2, 97, 2),
-- Lottery 3 (the Field Drill's pots): the power-up drink, the experience magnet, the torch tap item.
    (9, 1, 'g1', 3, 40, 3, 179, 0),
    (10, 1, 'g1', 3, 30, 1, 5, 0),
    (11, 1, 'g1', 3, 30, 2, 97, 1);

-- Tap items (Skill.Kind).
INSERT INTO master_tap_items (id, enable, generation, name, description, initial_fixed_damage_value) VALUES
    (93, 1, 'g1', 'Tornado', 'Draws enemies in and throws them up.', 0),
    (94, 1, 'g1', 'Bomb', 'Blows up the enemies around it.', 500),
    (95, 1, 'g1', 'Barrier', 'Blocks enemies and bullets for a while.', 0),
    (96, 1, 'g1', 'Crystal Turret', 'Places a turret that shoots crystals.', 200),
    (97, 1, 'g1', 'Torch', 'Sets nearby enemies on fire.', 100),
    (154, 1, 'g1', 'Power-up Drink', 'Raises HP and attack power for a while.', 0);

-- Tap-item lotteries 1 and 2.
INSERT INTO master_tap_item_lotteries (id, enable, generation, tap_item_lottery_id, rate, tap_item_id, tap_item_num, min_coin, max_coin) VALUES
    (1, 1, 'g1', 1, 30, 93, 1, 0, 0),
    (2, 1, 'g1', 1, 30, 94, 2, 0, 0),
    (3, 1, 'g1', 1, 20, 95, 1, 0, 0),
    (4, 1, 'g1', 1, 10, 96, 1, 0, 0),
    (5, 1, 'g1', 1, 10, 97, 2, 0, 0),
    (6, 1, 'g1', 2, 100, 154, 1, 0, 0);

-- Experience of the six piece kinds, blue to big red.
INSERT INTO master_exp_pieces (id, enable, exp) VALUES
    (1, 1, 1),
    (2, 1, 5),
    (3, 1, 10),
    (4, 1, 50),
    (5, 1, 100),
    (6, 1, 500);
