package android.os;

public abstract class Vibrator {
    public abstract boolean hasVibrator();

    public void vibrate(long milliseconds) {}

    public void vibrate(long[] pattern, int repeat) {}

    public void vibrate(VibrationEffect vibe) {}
}
