"""Type stubs for mirovak_canvas.indicators: one function per Chart indicator method, over price arrays."""

from typing import NamedTuple

import numpy as np
from numpy.typing import ArrayLike, NDArray

Values = NDArray[np.float64]

class BollingerResult(NamedTuple):
    middle: Values
    upper: Values
    lower: Values

class ElderRayResult(NamedTuple):
    bull: Values
    bear: Values

class FisherTransformResult(NamedTuple):
    fisher: Values
    signal: Values

class KstResult(NamedTuple):
    kst: Values
    signal: Values

class MacdDefaultResult(NamedTuple):
    macd: Values
    signal: Values
    histogram: Values

class MacdResult(NamedTuple):
    macd: Values
    signal: Values
    histogram: Values

class RviResult(NamedTuple):
    rvi: Values
    signal: Values

class SmiErgodicResult(NamedTuple):
    smi: Values
    signal: Values

class StochRsiResult(NamedTuple):
    k: Values
    d: Values

class StochasticResult(NamedTuple):
    k: Values
    d: Values

class TrixResult(NamedTuple):
    trix: Values
    signal: Values

class TsiResult(NamedTuple):
    tsi: Values
    signal: Values

def sma(close: ArrayLike, period: int) -> Values:
    """Simple Moving Average"""
def ema(close: ArrayLike, period: int) -> Values:
    """Exponential Moving Average"""
def wma(close: ArrayLike, period: int) -> Values:
    """Weighted Moving Average"""
def dema(close: ArrayLike, period: int) -> Values:
    """Double Exponential Moving Average"""
def tema(close: ArrayLike, period: int) -> Values:
    """Triple Exponential Moving Average"""
def trima(close: ArrayLike, period: int) -> Values:
    """Triangular Moving Average"""
def zlema(close: ArrayLike, period: int) -> Values:
    """Zero Lag EMA"""
def hma(close: ArrayLike, period: int) -> Values:
    """Hull Moving Average"""
def kama(close: ArrayLike, period: int) -> Values:
    """Kaufman Adaptive Moving Average"""
def mcginley(close: ArrayLike, period: int) -> Values:
    """McGinley Dynamic"""
def linear_regression(close: ArrayLike, period: int) -> Values:
    """Linear Regression"""
def rsi(close: ArrayLike, period: int) -> Values:
    """Relative Strength Index"""
def macd(close: ArrayLike, fast: int, slow: int, signal: int) -> MacdResult:
    """MACD"""
def macd_default(close: ArrayLike) -> MacdDefaultResult:
    """MACD with default settings (12, 26, 9)"""
def stochastic(high: ArrayLike, low: ArrayLike, close: ArrayLike, k: int, d: int) -> StochasticResult:
    """Stochastic Oscillator"""
def stoch_rsi(close: ArrayLike, period: int) -> StochRsiResult:
    """Stochastic RSI"""
def williams_r(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Williams %R"""
def cci(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Commodity Channel Index"""
def cmo(close: ArrayLike, period: int) -> Values:
    """Chande Momentum Oscillator"""
def roc(close: ArrayLike, period: int) -> Values:
    """Rate of Change"""
def momentum(close: ArrayLike, period: int) -> Values:
    """Momentum"""
def tsi(close: ArrayLike, r: int, s: int) -> TsiResult:
    """True Strength Index"""
def trix(close: ArrayLike, period: int) -> TrixResult:
    """TRIX"""
def fisher_transform(high: ArrayLike, low: ArrayLike, period: int) -> FisherTransformResult:
    """Fisher Transform"""
def pgo(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> Values:
    """Pretty Good Oscillator"""
def dpo(close: ArrayLike, period: int) -> Values:
    """Detrended Price Oscillator"""
def rvi(open: ArrayLike, high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> RviResult:
    """Relative Vigor Index"""
def elder_ray(high: ArrayLike, low: ArrayLike, close: ArrayLike, period: int) -> ElderRayResult:
    """Elder Ray"""
def awesome_oscillator(high: ArrayLike, low: ArrayLike) -> Values:
    """Awesome Oscillator"""
def accelerator_oscillator(high: ArrayLike, low: ArrayLike) -> Values:
    """Accelerator Oscillator"""
def ultimate_oscillator(high: ArrayLike, low: ArrayLike, close: ArrayLike) -> Values:
    """Ultimate Oscillator"""
def connors_rsi(close: ArrayLike) -> Values:
    """Connors RSI"""
def smi_ergodic(close: ArrayLike) -> SmiErgodicResult:
    """SMI Ergodic"""
def schaff_trend_cycle(close: ArrayLike) -> Values:
    """Schaff Trend Cycle"""
def kst(close: ArrayLike) -> KstResult:
    """Know Sure Thing"""
def coppock_curve(close: ArrayLike) -> Values:
    """Coppock Curve"""
def balance_of_power(open: ArrayLike, high: ArrayLike, low: ArrayLike, close: ArrayLike) -> Values:
    """Balance of Power"""
def bollinger(close: ArrayLike, period: int, multiplier: float) -> BollingerResult:
    """Bollinger Bands"""
