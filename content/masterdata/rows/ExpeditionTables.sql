-- The expedition: quick expeditions of 2 hours. Rates by progress (cleared normal-quest stages)
-- 0 and 1 for gold (reward type 10) and player experience (12).
INSERT INTO master_expeditions (id, enable, expedition_minutes, timesaving_minutes, init_player_exp, add_player_exp,
    init_gold, add_gold, init_character_item, add_character_item) VALUES
    (1, 1, 1440, 120, 0, 0, 0, 0, 0, 0);

INSERT INTO master_expedition_rewards (id, enable, generation, del_flg, expedition_quest_id, minutes_of_passed,
    expedition_item_type, unit_type, item_id, rewards_num) VALUES
    (1, 1, '1', 0, 0, 10, 10, 2, 130000, 20),
    (2, 1, '1', 0, 0, 20, 12, 7, 200000, 5),
    (3, 1, '1', 0, 1, 10, 10, 2, 130000, 30),
    (4, 1, '1', 0, 1, 20, 12, 7, 200000, 8);

-- Quick-expedition rewards: gold and experience fixed, a drawn reward (unit type 101).
INSERT INTO master_expedition_quick_rewards (id, enable, generation, del_flg, expedition_quest_id, expedition_item_type,
    unit_type, item_id, rewards_num) VALUES
    (1, 1, '1', 0, 0, 10, 2, 130000, 240),
    (2, 1, '1', 0, 0, 12, 7, 200000, 60),
    (3, 1, '1', 0, 0, 9, 101, 1001, 1),
    (4, 1, '1', 0, 1, 10, 2, 130000, 360),
    (5, 1, '1', 0, 1, 12, 7, 200000, 96),
    (6, 1, '1', 0, 1, 9, 101, 1001, 1);

-- Ways to pay for quick expeditions: stamina (5), an advert (6), gems (1) at 50, 100 and 200.
INSERT INTO master_expedition_time_savings (id, enable, name, unit_type, item_id, use_num, one_day_limit, interval) VALUES
    (1, 1, 'Stamina', 5, 140000, '20', 1, 0),
    (2, 1, 'Advert', 6, 0, '0', 2, 0),
    (3, 1, 'Gems', 1, 150000, '50:100:200', 3, 0);

INSERT INTO master_expedition_clear_quests (id, enable, clear_quest, equipment_max, equipment_item_max,
    treasure_key_max, treasure_item1_max, treasure_item2_max) VALUES
    (1, 1, 0, 5, 10, 1, 5, 5),
    (2, 1, 1, 8, 15, 2, 8, 8);
