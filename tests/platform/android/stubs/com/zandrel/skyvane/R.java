package com.zandrel.skyvane;

public final class R {
    public static final class string {
        public static final int channel = 1;
        public static final int more_games_url = 2;
    }
}
