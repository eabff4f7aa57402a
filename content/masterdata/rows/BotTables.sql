-- Bots that fill the co-op rooms of the forest quest (one of each class) and of the meadow quest
-- (a tank, a supporter and two attackers), and the enemy strength by the number of human players.

-- Bot users: Elsk (tank), Fennic (support), Gavro (attacker) and a second, weaker Gavro.
INSERT INTO master_bot_users (id, enable, character_id, rank, level, evolution, nft_rank, equipment_set_id, treasure_set_id, display_hp, display_attack) VALUES
    (1, 1, 1, 12, 5, 0, 0, 1, 1, 1500, 120),
    (2, 1, 3, 10, 4, 1, 0, 2, 1, 1200, 100),
    (3, 1, 2, 15, 5, 0, 1, 3, 2, 1100, 180),
    (4, 1, 2, 11, 4, 0, 0, 3, 1, 1000, 150);

-- Equipment sets 1 to 3.
INSERT INTO master_bot_equipments (id, enable, equipment_set_id, equipment_type, equipment_id, rarity, awakened, level) VALUES
    (1, 1, 1, 1, 10000, 1, 0, 5),
    (2, 1, 1, 2, 20001, 1, 0, 3),
    (3, 1, 2, 1, 10001, 2, 0, 4),
    (4, 1, 3, 1, 10002, 2, 1, 5);

-- Treasure sets 1 and 2.
INSERT INTO master_bot_treasures (id, enable, treasure_set_id, treasure_id, rarity, level) VALUES
    (1, 1, 1, 1, 1, 3),
    (2, 1, 2, 2, 3, 2);

-- The bots of the forest and meadow quests, with their HP and attack rates in battle.
INSERT INTO master_quest_bots (id, enable, quest_id, bot_user_id, hp_adjust_rate, ap_adjust_rate) VALUES
    (1, 1, 10002, 1, 8000, 8000),
    (2, 1, 10002, 2, 8000, 8000),
    (3, 1, 10002, 3, 8000, 9000),
    (11, 1, 20001, 1, 8000, 8000),
    (12, 1, 20001, 2, 8000, 8000),
    (13, 1, 20001, 3, 8000, 8000),
    (14, 1, 20001, 4, 8000, 8000);

-- Enemy attack, HP and shield rates for one to four human players.
INSERT INTO master_adjust_battle_balances (id, enable, attack, hp, shield) VALUES
    (1, 1, 10000, 10000, 10000),
    (2, 1, 11000, 15000, 12000),
    (3, 1, 12000, 20000, 14000),
    (4, 1, 13000, 25000, 16000);
