-- Areas of the sample quests on map 1. Rates are x 10000; exp_regurations uses the party
-- levels 1 to 10.

-- Tutorial: two waves with the experience curve and piece weights. Forest: a wave area with the
-- poison fog and its own camera margins, then the boss area with the late cobra at 40 and 70 s,
-- whose fog rises 2 units every 30 s from 5 s on.
-- Meadow Drill: two wipe-out waves of the spawner drill (12 slimes or 90 s, then 3 cobras within
-- 300 s), fixed piece kinds, no fog, no lich, no ground kind (the plain appear sign).
-- Damage ranking: three timed waves whose enemy attack grows every 10 s (5 s in the last wave).
-- The maps' developer quests: Time Trial, two areas of one 3 s wave (lights 1, then 2); Time Out,
-- one area lost after 15 s unless 999 of enemy 101 fall.
INSERT INTO master_quest_area_resources (id, enable, generation, quest_id, area, map, random_quest_id, door_Id, normal_map_bgm_id, boss_map_bgm_id, num_wave, wave_clear_condition, enable_wipeout_wave_clear, max_drop_skill_point, goal_x, goal_y, boss_special_attack_x, boss_special_attack_y, skill_select_condtion, camera_size, recovery_item_limit_num, tap_item_limit_num, poison_fog_wait_time, poison_fog_progress_time, poison_fog_progress_distance, poison_fog_total_time, poison_fog_start_time, poison_fog_damage, tap_item_lot_id, shop_lot_id, shop_update_cost, skill_lot_id, middle_boss_max_hp, middle_boss_max_hp_gauge_type, big_boss_max_hp, big_boss_max_hp_gauge_type, boss_map, map_light_id, hp_adjust_rate, ap_adjust_rate, hp_adjust_rate_for_waves, ap_adjust_rate_for_waves, ap_adjust_rate_by_seconds, ground_kind, lich_id, lich_level, lich_appear_second, camera_clip_values, exp_regurations, auto_exp_loto_settings, ai_group_no, autoplaying_ai_group_no) VALUES
    (1, 1, 'g1', 10001, 1, 1, '', 0, 1000, 400, 2, 'E101:5>E103:5', 1, '3:3', 0, 0, 12, 4, '50:1/100:2', 60000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 10000, 10000, '8000:9000', '8000:9000', '', 1, 0, 0, '', '', '3>5', '1:8/2:2>1:5/2:4/3:1', 1, 2),
    (2, 1, 'g1', 10002, 1, 1, '', 0, 1000, 400, 2, 'E102:8|T:90>E104:1/G:300', 1, '4:4', 0, 0, 12, 4, '50:1/100:2', 60000, 5, 5, 30, 10, 10000, 120, 60, 20, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 10000, 10000, '10000:12000', '10000:11000', '', 1, 0, 0, '', '8:5:6:6', '5|3:30/4:60>8|7:40', '1:6/2:3/3:1>2:5/3:3/4:1', 1, 2),
    (3, 1, 'g1', 10002, 2, 1, '', 0, 1000, 400, 1, 'L:120/E105:1', 1, '2', 0, 0, 12, 4, '100:1', 60000, 5, 5, 20, 10, 20000, 150, 5, 30, 1, 0, 0, 1, 5000, 1, 0, 0, 1, 2, 11000, 10500, '', '', '', 1, 104, 5, '40:70', '', '10', '3:2/4:1', 1, 2),
    (4, 1, 'g1', 60001, 1, 1, '', 0, 1000, 400, 3, 'T:60>T:60>T:60', 1, '2:2:2', 0, 0, 12, 4, '100:1', 60000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 20000, 10000, '10000:15000:20000', '10000:12000:15000', '1000/100000/0/600000:1000/100000/0/600000:2000/50000/0/600000', 1, 0, 0, '', '', '', '', 1, 2),
    (8, 1, 'g1', 10003, 1, 1, '', 0, 1000, 400, 2, 'E101:12|T:90>E106:3/G:300', 1, '2:2', 0, 0, 12, 4, '50:1/100:2', 120000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 10000, 10000, '', '', '', 0, 0, 0, '', '', '', '', 1, 2),
    (5, 1, 'g1', 90001, 1, 1, '', 0, 1000, 400, 1, 'T:3', 0, '0', 0, 0, 12, 4, '', 60000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 10000, 10000, '', '', '', 1, 0, 0, '', '', '', '', 1, 2),
    (6, 1, 'g1', 90001, 2, 1, '', 0, 1000, 400, 1, 'T:3', 0, '0', 0, 0, 12, 4, '', 60000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 10000, 10000, '', '', '', 1, 0, 0, '', '', '', '', 1, 2),
    (7, 1, 'g1', 90002, 1, 1, '', 0, 1000, 400, 1, 'E101:999/G:15', 0, '0', 0, 0, 12, 4, '', 60000, 5, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 10000, 10000, '', '', '', 1, 0, 0, '', '', '', '', 1, 2);
