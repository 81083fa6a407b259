package com.keltrin.host;

/** Stands in for the host's player class. */
public final class Player {
  public static Object currentActivity = new Activity();

  public static native void sendMessage(String objectName, String methodName, String argument);
}
