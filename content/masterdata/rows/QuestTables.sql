-- Quests: the tutorial, one regular quest and the quest of the damage-ranking event, with
-- their rewards, boosts, schedule and difficulty names.

-- Difficulty names shown after the quest name.
INSERT INTO master_difficulty_levels (id, key, name) VALUES
    (1, 'normal', 'Normal'),
    (2, 'hard', 'Hard');

-- Boosts a quest can show; 10002 lists 1 and 3 and shows the first of them in load order.
INSERT INTO master_quest_boosts (id, enable, generation, boost_type, boost_rate, name) VALUES
    (1, 1, 'g1', 1, 20000, 'EXP x2'),
    (2, 1, 'g1', 2, 15000, 'Drops x1.5'),
    (3, 1, 'g1', 3, 20000, 'Coins x2');

-- The tutorial quest 10001 (solo, free), the forest quest 10002 (solo or co-op, 10 stamina, automatic
-- play from battle power 1500 once cleared), the spawner drill 10003 (solo, free, no continue; at most 1000 gold and 20 player exp a clear) and the damage-ranking quest 60001 of the running event;
-- the developer quests of the maps, 90001 (two timed areas) and 90002 (lost by time), solo and free;
-- Meadow Party 10004, the drill's map and waves for a party of full partners (script group 3);
-- Meadow Together 20001, the co-op event quest on the same map and waves (co-op only, 10 stamina).
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (10001, 1, 'g1', 0, 'First Steps', 0, 10001, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 1, 1, 5, 2, 0, 0, 500, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (10002, 1, 'g1', 0, 'Forest Road', 10001, 10002, 1704034800, 2524575600, '1,3', 1, 1, 'quest_cell_forest', 3, 1, 1200, 800, 1500, 1, 2, 2, 1, 1, 10, 0, 2000, 30, 0, 0, 1, 2, 130000, 3, 10002, 2, 400001),
    (60001, 1, 'g1', 0, 'Red Cap Rampage', 10001, 60001, 1704034800, 2524575600, '', 0, 0, 'quest_cell_ranking', 1, 2, 0, 0, 0, 1, 1, 1, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (10003, 1, 'g1', 0, 'Meadow Drill', 0, 10003, 1704034800, 2524575600, '', 0, 0, 'quest_cell_forest', 3, 0, 0, 0, 0, 1, 3, 3, 1, 2, 0, 0, 1000, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (10004, 1, 'g1', 0, 'Meadow Party', 0, 10004, 1704034800, 2524575600, '', 0, 0, 'quest_cell_forest', 3, 0, 0, 0, 0, 1, 94, 94, 1, 2, 0, 0, 1000, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (20001, 1, 'g1', 0, 'Meadow Together', 0, 20001, 1704034800, 2524575600, '', 0, 0, 'quest_cell_forest', 3, 0, 0, 0, 0, 1, 1, 1, 3, 3, 10, 0, 1000, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (90001, 1, 'g1', 0, 'Time Trial', 0, 90001, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 90, 90, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (90002, 1, 'g1', 0, 'Time Out', 0, 90002, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 91, 91, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Rewards listed for the quests: first-clear gems of the tutorial, the forest drops, the drill's
-- gold (200-400), training manual (one time in two) and first-clear gems.
INSERT INTO master_quest_rewards (id, enable, generation, del_flg, quest_id, area, display_reward, display_reward_sort, display_reward_num, rate, unit_type, item_id, rarity, min_amount, max_amount, is_multi, is_first, pick_up_flag) VALUES
    (1, 1, 'g1', 0, 10001, 1, 1, 1, 50, 10000, 1, 150001, 0, 50, 50, 0, 1, 0),
    (2, 1, 'g1', 0, 10002, 2, 1, 1, 1, 1000, 3, 10002, 2, 1, 1, 1, 0, 1),
    (3, 1, 'g1', 0, 10002, 1, 1, 2, 300, 10000, 2, 130000, 0, 200, 400, 0, 0, 0),
    (4, 1, 'g1', 0, 10002, 1, 1, 3, 1, 3000, 2, 400001, 0, 1, 2, 0, 0, 0),
    (5, 1, 'g1', 0, 10002, 1, 0, 0, 0, 500, 2, 600001, 0, 1, 1, 0, 0, 0),
    (6, 1, 'g1', 0, 10003, 1, 1, 1, 300, 10000, 2, 130000, 0, 200, 400, 0, 0, 0),
    (7, 1, 'g1', 0, 10003, 1, 1, 2, 1, 5000, 2, 400001, 0, 1, 1, 0, 0, 0),
    (8, 1, 'g1', 0, 10003, 1, 1, 3, 50, 10000, 1, 150001, 0, 50, 50, 0, 1, 0);

-- The damage-ranking quest, the forest, the drill and the co-op meadow are open from 2024-01-01
-- 00:00 JST until 2050-01-01 00:00 JST.
INSERT INTO master_quest_schedules (id, enable, generation, remaining_dates_flag, del_flg, quest_id, start_time, end_time) VALUES
    (1, 1, 'g1', 1, 0, 60001, 1704034800, 2524575600),
    (2, 1, 'g1', 0, 0, 10002, 1704034800, 2524575600),
    (3, 1, 'g1', 0, 0, 10003, 1704034800, 2524575600),
    (4, 1, 'g1', 0, 0, 20001, 1704034800, 2524575600);

-- The developer quest of the bosses, 90010 (one area on map 1 with the map boss 301), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90010, 1, 'g1', 0, 'Boss Drill', 0, 90010, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 92, 92, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of the field objects, 90020 (one area on map 1 of two 60 s waves with breakable
-- spawners), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90020, 1, 'g1', 0, 'Field Drill', 0, 90020, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 93, 93, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of Regular monsters II, 90021 (one area on map 1, one 120 s wave with a
-- spawner per monster row 111-124), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90021, 1, 'g1', 0, 'Monster Drill II', 0, 90021, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 94, 94, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of the middle bosses, 90011 (one area on map 1 with the bosses 311-314 and the
-- lich 302), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90011, 1, 'g1', 0, 'Middle Boss Drill', 0, 90011, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 93, 93, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of Regular monsters III, 90022 (one area on map 1, one 120 s wave with a
-- spawner per monster row 125-134), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90022, 1, 'g1', 0, 'Monster Drill III', 0, 90022, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 95, 95, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of Regular monsters IV, 90023 (one area on map 1, one 120 s wave with a
-- spawner per monster row 141-147), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90023, 1, 'g1', 0, 'Elite Drill', 0, 90023, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 96, 96, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of the city bosses, 90035 (one area on map 1 with the water city boss 331),
-- solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90035, 1, 'g1', 0, 'City Drill', 0, 90035, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 97, 97, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The developer quest of the snow mountain boss, 90030 (one area on map 1 with the boss 321, its
-- crystals and geyser), solo and free.
INSERT INTO master_quests (id, enable, generation, del_flg, name, open_quest_id, quest_group, start_time, end_time, boost_id, double_ap_reward, exp_boost_ticket, cell_bg, element, difficult, recommend_force, require_force, auto_require_force, necessary_rank, quest_no, order_no, quest_type, join_type, cost, daily_try_count, get_limit_gold, get_player_exp, multi_point_item_id, multi_point_num, revival_count, drop_reward_unit_type1, drop_reward_item_id1, drop_reward_unit_type2, drop_reward_item_id2, drop_reward_unit_type3, drop_reward_item_id3) VALUES
    (90030, 1, 'g1', 0, 'Snow Summit Drill', 0, 90030, 1704034800, 2524575600, '', 0, 0, 'quest_cell_tutorial', 1, 0, 0, 0, 0, 1, 98, 98, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
