-- Two treasures with their buffs, the automatic sale by rarity and the rarity names.

-- Treasures.
INSERT INTO master_treasures (id, enable, name) VALUES
    (1, 1, 'Old Compass'),
    (2, 1, 'Star Pendant');

-- The buff of each treasure at rarities 1 to 3 (rarity 2: a fixed and a percentage HP buff); the
-- value grows per level above 1.
INSERT INTO master_treasure_buff_skills (id, enable, equipment_id, rarity, buff_skill_id, condition, init_value, level_growth_value, level_battle_power) VALUES
    (1, 1, 1, 1, 1004, 0, 100, 20, 5),
    (2, 1, 1, 3, 1004, 0, 200, 40, 10),
    (3, 1, 2, 1, 1002, 0, 50, 10, 5),
    (4, 1, 2, 3, 1002, 0, 100, 20, 10),
    (5, 1, 1, 2, 1009, 0, 80, 20, 5),
    (6, 1, 2, 2, 1010, 0, 500, 100, 5);

-- What an automatically sold treasure yields, for every rarity N to LR.
INSERT INTO master_treasure_sells (id, enable, rarity, coin, item_id, num) VALUES
    (1, 1, 1, 100, 0, 0),
    (2, 1, 2, 200, 0, 0),
    (3, 1, 3, 300, 0, 0),
    (4, 1, 4, 400, 0, 0),
    (5, 1, 5, 500, 500002, 1),
    (6, 1, 6, 600, 500002, 1),
    (7, 1, 7, 700, 500002, 1),
    (8, 1, 8, 800, 500002, 1),
    (9, 1, 9, 900, 500002, 1);

-- Rarity names by TreasureRarity.
INSERT INTO master_treasure_rarities (id, key, name) VALUES
    (1, 'N', 'N'),
    (2, 'NPlus', 'N+'),
    (3, 'R', 'R'),
    (4, 'RPlus', 'R+'),
    (5, 'SR', 'SR'),
    (6, 'SRPlus', 'SR+'),
    (7, 'UR', 'UR'),
    (8, 'URPlus', 'UR+'),
    (9, 'LR', 'LR');
