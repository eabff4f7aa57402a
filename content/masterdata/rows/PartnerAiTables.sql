-- Scripts of the partner AI and the stamps partners send by themselves.

-- Group 1, the partners (ai_group_no): collect healing below 40 % HP, use the stocked tap skill,
-- rescue a downed player, then pick a target and attack. Group 2, automatic play
-- (autoplaying_ai_group_no): collect experience, burst when stocked, attack.
INSERT INTO master_actor_ai_scripts (id, enable, generation, group_no, action_id, action_parameter, action_parameter2, condition_id1, cond_parameter1, cond_inequality_sign1, condition_id2, cond_parameter2, cond_inequality_sign2, condition_id3, cond_parameter3, cond_inequality_sign3, condition_id4, cond_parameter4, cond_inequality_sign4) VALUES
    (1, 1, 'g1', 1, 12, 0, 0, 2, 40, 2, 10, 1, 3, 0, 0, 0, 0, 0, 0),
    (2, 1, 'g1', 1, 8, 0, 0, 21, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (3, 1, 'g1', 1, 24, 0, 0, 23, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (4, 1, 'g1', 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (5, 1, 'g1', 1, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (11, 1, 'g1', 2, 11, 0, 0, 8, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (12, 1, 'g1', 2, 13, 0, 0, 20, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (13, 1, 'g1', 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (14, 1, 'g1', 2, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Group 3, the partners of Meadow Party: every scripted action and every condition at least once.
-- Half the thinks skip the short on-screen wait; heal when low, fire the stocked tap skill, use
-- tap items and the burst, collect what lies near, step aside from an overlap, dodge around the
-- target now and then, flee a boss when nearly down, catch up with the user, then pick the
-- nearest enemy, approach, attack and follow.
INSERT INTO master_actor_ai_scripts (id, enable, generation, group_no, action_id, action_parameter, action_parameter2, condition_id1, cond_parameter1, cond_inequality_sign1, condition_id2, cond_parameter2, cond_inequality_sign2, condition_id3, cond_parameter3, cond_inequality_sign3, condition_id4, cond_parameter4, cond_inequality_sign4) VALUES
    (301, 1, 'g1', 3, 1, 303, 0, 1, 50, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (302, 1, 'g1', 3, 2, 5000, 0, 18, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (303, 1, 'g1', 3, 12, 1, 0, 2, 50, 2, 7, 1, 1, 10, 1, 3, 0, 0, 0),
    (304, 1, 'g1', 3, 8, 0, 0, 21, 1, 1, 11, 1, 1, 12, 99, 4, 0, 0, 0),
    (305, 1, 'g1', 3, 9, 1, 0, 5, 1, 1, 30, 60, 2, 0, 0, 0, 0, 0, 0),
    (306, 1, 'g1', 3, 22, 97, 0, 17, 1, 1, 32, 1, 3, 0, 0, 0, 0, 0, 0),
    (307, 1, 'g1', 3, 13, 1, 0, 20, 1, 1, 25, 1, 3, 0, 0, 0, 0, 0, 0),
    (308, 1, 'g1', 3, 10, 1, 0, 6, 1, 1, 9, 1, 3, 0, 0, 0, 0, 0, 0),
    (309, 1, 'g1', 3, 21, 1, 0, 14, 1, 1, 9, 1, 3, 0, 0, 0, 0, 0, 0),
    (310, 1, 'g1', 3, 20, 1, 0, 13, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (311, 1, 'g1', 3, 26, 3, 0, 19, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (312, 1, 'g1', 3, 11, 20000, 0, 8, 3, 1, 28, 1, 4, 0, 0, 0, 0, 0, 0),
    (313, 1, 'g1', 3, 19, 0, 0, 22, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (314, 1, 'g1', 3, 17, 5000, 0, 4, 7, 1, 1, 10, 2, 0, 0, 0, 0, 0, 0),
    (315, 1, 'g1', 3, 18, 5000, 0, 4, 3, 3, 1, 10, 2, 0, 0, 0, 0, 0, 0),
    (316, 1, 'g1', 3, 15, 5000, 0, 4, 5, 3, 1, 10, 2, 0, 0, 0, 0, 0, 0),
    (317, 1, 'g1', 3, 16, 5000, 0, 4, 2, 2, 4, 1, 1, 1, 10, 2, 0, 0, 0),
    (318, 1, 'g1', 3, 6, 1, 0, 2, 20, 5, 25, 3, 3, 27, 119, 3, 0, 0, 0),
    (319, 1, 'g1', 3, 14, 60000, 0, 15, 60000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (320, 1, 'g1', 3, 7, 1, 0, 26, 1, 3, 11, 0, 3, 24, 0, 3, 0, 0, 0),
    (321, 1, 'g1', 3, 3, 8, 0, 16, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (322, 1, 'g1', 3, 3, 10, 0, 28, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (323, 1, 'g1', 3, 2, 10000, 0, 23, 1, 3, 29, 30, 2, 0, 0, 0, 0, 0, 0),
    (324, 1, 'g1', 3, 3, 1, 0, 3, 0, 1, 11, 1, 1, 0, 0, 0, 0, 0, 0),
    (325, 1, 'g1', 3, 4, 20000, 0, 31, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (326, 1, 'g1', 3, 5, 20000, 0, 11, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
    (327, 1, 'g1', 3, 14, 20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- One row per moment (quest start to own defeat); delays and cool times in seconds x 10000.
INSERT INTO master_npc_auto_stamps (id, enable, generation, stamp_id_a, stamp_id_b, stamp_start_delay, cool_time) VALUES
    (1, 1, 'g1', 1, 4, 10000, 50000),
    (2, 1, 'g1', 3, 9, 15000, 50000),
    (3, 1, 'g1', 12, 7, 20000, 50000),
    (4, 1, 'g1', 5, 5, 5000, 100000),
    (5, 1, 'g1', 5, 6, 10000, 100000),
    (6, 1, 'g1', 11, 8, 0, 0);
